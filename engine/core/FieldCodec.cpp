/*
 * Holds the codec code that needs whole objects or rotation maths: rotations pass through Euler
 * angles, and child paths are looked up from the template's root.
 */
#include "engine/core/FieldCodec.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

std::string JsonTypeName(const nlohmann::json& j) {
  // The library's type_name() says "number" for both kinds; here 3 gives "integer" and 2.5 gives
  // "number".
  if (j.is_number_integer()) return "integer";
  if (j.is_number_float()) return "number";
  return j.type_name();
}

bool FieldCodec<glm::quat>::Read(const nlohmann::json& j, glm::quat& out, const FieldLoadContext&) {
  // Read into a temporary, so a malformed array leaves the field unchanged.
  glm::vec3 euler;
  if (!FloatArrayCodec<3>::ReadArray(j, &euler[0])) return false;
  out = math::Euler(euler);
  return true;
}

nlohmann::json FieldCodec<glm::quat>::Write(const glm::quat& v) {
  const glm::vec3 e = math::ToEuler(v);
  return nlohmann::json::array({e.x, e.y, e.z});
}

Object* ResolveChildReference(const FieldLoadContext& ctx, const std::string& path,
                              const std::function<Object*(GameObject&)>& pick, const char* typeName) {
  // Without a root the result is null and no error is reported.
  if (!ctx.root) return nullptr;
  Transform* t = ctx.root->transform().Find(path);
  if (!t) {
    ctx.Fail("bad reference \"" + path + "\": no child at that path");
    return nullptr;
  }
  Object* found = pick(t->gameObject());
  if (!found) ctx.Fail(std::string("bad reference \"") + path + "\": no " + typeName + " of that type there");
  return found;
}

}  // namespace engine
