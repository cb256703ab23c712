#pragma once
// The fuzz targets: each takes any bytes and must neither crash, nor hang, nor trip a sanitizer,
// nor break the property it checks (FuzzCheck). The libFuzzer executables (FuzzEntry.cc, built
// by the "fuzz" preset) run one target each; the normal test build replays every committed
// input under inputs/<target>/ through the same functions (ReplayTest.cpp).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
  const char* name;
  void (*run)(std::string_view input);
};

// A broken property: thrown so that libFuzzer reports a crash and a replay fails its test.
struct Failure : std::logic_error {
  using std::logic_error::logic_error;
};
inline void Check(bool holds, const std::string& what) {
  if (!holds) throw Failure(what);
}

void PrefsCodec(std::string_view input);
void PrefsStore(std::string_view input);
void MoneyText(std::string_view input);
void Gltf(std::string_view input);
void Template(std::string_view input);
void Settings(std::string_view input);
void AnalyticsLog(std::string_view input);

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

}  // namespace fuzz
