/*
 * Converts one catalogue entry between its JSON object and a CarType, leaving the colour and the
 * material to their own codecs. Reading succeeds only when all four keys are present and well
 * typed.
 */
#include "game/garage/CarType.h"

namespace engine {

namespace {

// Reads `key` of `j` with its own codec; a missing or wrongly typed key is reported under it.
template <class T>
bool ReadKey(const nlohmann::json& j, const char* key, T& out, const FieldLoadContext& ctx) {
  FieldLoadContext item = ctx;
  item.pointer = ctx.pointer + "/" + key;
  // The contains test comes first because indexing a const JSON object with a missing key is
  // undefined.
  if (j.contains(key) && FieldCodec<T>::Read(j[key], out, item)) return true;
  item.Fail(std::string("expected a ") + FieldCodec<T>::kName);
  return false;
}

}  // namespace

bool FieldCodec<CarType>::Read(const nlohmann::json& j, CarType& out, const FieldLoadContext& ctx) {
  if (!j.is_object()) return false;
  // The single & evaluates both sides, so both keys are checked and reported; && would stop at the
  // first bad one.
  const bool names = ReadKey(j, "CarTypeName", out.CarTypeName, ctx) & ReadKey(j, "CarName", out.CarName, ctx);
  const bool looks = ReadKey(j, "CarColor", out.CarColor, ctx) & ReadKey(j, "CarMat", out.CarMat, ctx);
  return names && looks;
}

nlohmann::json FieldCodec<CarType>::Write(const CarType& v) {
  return {{"CarTypeName", v.CarTypeName},
          {"CarName", v.CarName},
          {"CarColor", FieldCodec<glm::vec4>::Write(v.CarColor)},
          {"CarMat", FieldCodec<std::shared_ptr<const Material>>::Write(v.CarMat)}};
}

}  // namespace engine
