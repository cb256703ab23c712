// The store against a model: the input is a program of sets, deletes, erases, flushes and
// reloads on eight keys; after every reload the store holds exactly what the model says, and
// the folder never holds anything that does not load cleanly.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/prefs/Prefs.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {
namespace {
constexpr int kKeys = 8;

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd_fuzz_prefs_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("no scratch folder");
    return std::filesystem::path(pattern);
  }();
  return folder;
}

class Program {
 public:
  explicit Program(std::string_view input) : input_(input) {}
  bool Done() const { return at_ >= input_.size(); }
  uint8_t Byte() { return Done() ? 0 : static_cast<uint8_t>(input_[at_++]); }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  // Up to 15 characters of valid UTF-8: ASCII (quotes, backslashes and control characters
  // included) and one two-byte letter.
  std::string Text() {
    std::string out;
    for (int n = Byte() % 16; n > 0; --n) {
      const uint8_t c = Byte();
      if (c >= 0x80) out += "\xc3\xa9";
      else out += static_cast<char>(c);
    }
    return out;
  }

 private:
  std::string_view input_;
  size_t at_ = 0;
};

void Compare(const engine::Prefs& prefs, const engine::PrefsMap& model) {
  for (int k = 0; k < kKeys; ++k) {
    const std::string key = "k" + std::to_string(k);
    const auto it = model.find(key);
    const std::optional<engine::PrefsValue> stored = prefs.Value(key);
    Check(stored.has_value() == (it != model.end()), "key " + key + " present in one of store and model");
    if (stored) Check(*stored == it->second, "key " + key + " differs from the model");
  }
}
}  // namespace

void PrefsStore(std::string_view input) {
  const auto& folder = Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  Program program(input);
  engine::PrefsMap model;
  auto prefs = std::make_unique<engine::Prefs>(folder);
  for (int steps = 0; !program.Done() && steps < 64; ++steps) {
    const uint8_t op = program.Byte();
    const std::string key = "k" + std::to_string((op >> 3) % kKeys);
    switch (op % 6) {
      case 0: {
        const int32_t v = program.Int();
        prefs->SetInt(key, v);
        model[key] = v;
        break;
      }
      case 1: {
        std::string v = program.Text();
        prefs->SetString(key, v);
        model[key] = std::move(v);
        break;
      }
      case 2:
        prefs->DeleteKey(key);
        model.erase(key);
        break;
      case 3:
        prefs->DeleteAll();
        model.clear();
        break;
      case 4:
        prefs->Flush();
        break;
      default:
        prefs.reset();  // saves
        prefs = std::make_unique<engine::Prefs>(folder);
        Compare(*prefs, model);
    }
    Compare(*prefs, model);
  }
}

}  // namespace fuzz
