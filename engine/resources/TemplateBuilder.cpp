/*
 * Parses a template's JSON under a depth limit, then walks it recursively: BuildNode makes or
 * clones an object, ApplyObject hands each key's value on, and AddChildren re-enters BuildNode one
 * level down. Faults are added to the caller's list with a JSON pointer and the piece is skipped;
 * only a fault in the document or its root node gives null. The walk shares an object count, the
 * root pointer and a list of deferred actions, which run once the whole tree stands.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

// Searching backwards from position 0 tests only the start of the key, so "a//b" is not a note.
bool IsNote(const std::string& key) { return key.rfind("//", 0) == 0; }

std::string Escape(const std::string& key) {
  // JSON pointer escaping of one reference token.
  std::string out;
  for (char c : key) {
    // "a/b~c" becomes "a~1b~0c", so a slash inside a key cannot be taken for a step in the
    // pointer.
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// Supplies the root's default name: "Prefabs/Car/Car01" gives "Car01", and a path without a slash
// comes back whole.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// How many levels `t` is below `ancestor` (0 when it is the ancestor).
int LevelsBelow(const Transform& ancestor, const Transform& t) {
  int levels = 0;
  for (const Transform* at = &t; at && at != &ancestor; at = at->Parent()) ++levels;
  return levels;
}

bool ReadVec3(const json& j, glm::vec3& out) {
  // A lone number fills all three axes, 2 giving (2, 2, 2); ApplyTransform accepts this for scale
  // only.
  if (j.is_number()) {
    out = glm::vec3(j.get<float>());
    return true;
  }
  FieldLoadContext none;
  return FieldCodec<glm::vec3>::Read(j, out, none);
}
}  // namespace

std::unique_ptr<GameObject> TemplateBuilder::Build(const std::string& path, const std::string& text,
                                                   std::vector<ContentError>& errors) {
  bool tooDeep = false;
  // The parser reports depth 0 for the outermost object, so 256 nested levels pass and the 257th
  // sets the flag. The flag stays set, so whatever is read after that is discarded too.
  const json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
      tooDeep = tooDeep || depth >= kMaxJsonDepth;
    return !tooDeep;
  };
  // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
  json doc = json::parse(text, depthGuard, false);
  // Tested before the other checks, because a document cut short by the guard would otherwise be
  // reported as a different fault.
  if (tooDeep) {
    errors.push_back({path, "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects"});
    return nullptr;
  }
  if (doc.is_discarded()) {
    errors.push_back({path, "", "not valid JSON"});
    return nullptr;
  }
  if (!doc.is_object()) {
    errors.push_back({path, "", "a template must be a JSON object, got " + JsonTypeName(doc)});
    return nullptr;
  }
  TemplateBuilder builder(path, errors);
  auto root = builder.BuildNode(doc, "", LastSegment(path), 0);
  if (!root) return nullptr;
  // Runs last because a deferred action may need an object that comes later in the file than the
  // field that asked for it.
  for (auto& fixup : builder.deferred_) fixup();
  return root;
}

void TemplateBuilder::Error(const std::string& pointer, const std::string& message) {
  errors_.push_back({path_, pointer, message});
}

FieldLoadContext TemplateBuilder::FieldContext(const std::string& pointer) {
  FieldLoadContext ctx;
  ctx.file = path_;
  ctx.pointer = pointer;
  ctx.root = root_;
  ctx.deferred = &deferred_;
  auto* errors = &errors_;
  const std::string file = path_;
  // Captures the caller's error list and a copy of the path, not the builder or this context, so a
  // copy of the handler can still report for as long as that list lives.
  ctx.onError = [errors, file](const std::string& p, const std::string& m) { errors->push_back({file, p, m}); };
  return ctx;
}

// Level 98 has room for a tree of 2 levels (98 + 2 = 100) but not for one of 3. A refused tree is
// not counted, so a smaller sibling after it may still fit.
bool TemplateBuilder::Room(const std::string& pointer, int level, int levels, int objects) {
  if (level + levels > kMaxLevels) {
    Error(pointer, "the object tree is deeper than " + std::to_string(kMaxLevels) + " levels here");
    return false;
  }
  if (objects_ + objects > kMaxObjects) {
    Error(pointer, "the template has more than " + std::to_string(kMaxObjects) + " objects here");
    return false;
  }
  objects_ += objects;
  return true;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildNode(const json& node, const std::string& pointer,
                                                       const std::string& defaultName, int level) {
  if (!node.is_object()) {
    Error(pointer, "an object node must be a JSON object, got " + JsonTypeName(node));
    return nullptr;
  }
  std::unique_ptr<GameObject> object;
  if (auto it = node.find("template"); it != node.end()) {
    if (!it->is_string()) {
      Error(pointer + "/template", "wrong type: expected a resource path string, got " + JsonTypeName(*it));
      return nullptr;
    }
    auto nested = Resources::Load(it->get<std::string>());
    if (!nested) {
      Error(pointer + "/template", "missing resource \"" + it->get<std::string>() + "\"");
      return nullptr;
    }
    // Uses the size measured when the nested template was loaded, so a tree that is too big is
    // refused before anything is cloned.
    if (!Room(pointer, level, nested->TreeSize().levels, nested->TreeSize().objects)) return nullptr;
    // The clone keeps the name from its own template; defaultName serves plain nodes only.
    object = Scene::CloneDetached(nested->Root());
  } else {
    if (!Room(pointer, level, 1, 1)) return nullptr;
    object = std::make_unique<GameObject>(defaultName);
  }
  // The first object made is the template's root. It must be set before ApplyObject, which builds
  // the children and reads fields whose contexts carry this pointer.
  if (!root_) root_ = object.get();
  ApplyObject(*object, node, pointer, level);
  return object;
}

void TemplateBuilder::ApplyObject(GameObject& object, const json& node, const std::string& pointer, int level) {
  // nlohmann::json iterates keys in sorted order, whatever their order in the file. So "children"
  // and "components" come before "overrides", which can therefore reach pieces added here, while
  // "tag" and "transform" come after and win over an override of the same object.
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const json& value = it.value();
    const std::string at = pointer + "/" + Escape(key);
    if (IsNote(key) || key == "template") continue;
    if (key == "name" && value.is_string()) object.SetName(value.get<std::string>());
    else if (key == "tag" && value.is_string()) object.SetTag(value.get<std::string>());
    else if (key == "active" && value.is_boolean()) object.SetActive(value.get<bool>());
    else if (key == "layer" && value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < Layers::kCount)
      object.SetLayer(value.get<int>());
    else if (key == "layer" && value.is_string()) {
      const int layer = Layers::NameToLayer(value.get<std::string>());
      if (layer < 0) Error(at, "unknown layer \"" + value.get<std::string>() + "\"");
      else object.SetLayer(layer);
    } else if (key == "transform" && value.is_object()) ApplyTransform(object, value, at);
    else if (key == "components" && value.is_array()) AddComponents(object, value, at);
    else if (key == "children" && value.is_array()) AddChildren(object, value, at, level);
    else if (key == "overrides" && value.is_object()) ApplyOverrides(object, value, at, level);
    else if (key == "name" || key == "tag" || key == "active" || key == "layer" || key == "transform" ||
             key == "components" || key == "children" || key == "overrides")
      Error(at, "wrong type for \"" + key + "\": got " + JsonTypeName(value));
    else Error(at, "unknown key \"" + key + "\"");
  }
}

// Changes only the parts that are named, in local space, so a cloned object keeps the rest of its
// template's transform.
void TemplateBuilder::ApplyTransform(GameObject& object, const json& transform, const std::string& pointer) {
  Transform& t = object.transform();
  for (auto it = transform.begin(); it != transform.end(); ++it) {
    const std::string at = pointer + "/" + Escape(it.key());
    glm::vec3 v;
    if (IsNote(it.key())) continue;
    if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale") {
      Error(at, "unknown key \"" + it.key() + "\"");
    } else if (!ReadVec3(it.value(), v) || (it.key() != "scale" && it.value().is_number())) {
      Error(at, "wrong type for \"" + it.key() + "\": expected [x, y, z], got " + JsonTypeName(it.value()));
    } else if (it.key() == "position") {
      t.SetLocalPosition(v);
    } else if (it.key() == "rotation") {
      t.SetLocalRotation(math::Euler(v));
    } else {
      t.SetLocalScale(v);
    }
  }
}

void TemplateBuilder::AddComponents(GameObject& object, const json& list, const std::string& pointer) {
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = pointer + "/" + std::to_string(i);
    // The order of these tests matters: the entry is const, and indexing a const object with a key
    // it lacks is not allowed.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      Error(at, "a component needs a \"type\" name");
      continue;
    }
    const std::string name = entry["type"].get<std::string>();
    const ComponentType* type = ComponentType::Find(name);
    if (!type) {
      Error(at + "/type", "unknown component \"" + name + "\"");
      continue;
    }
    Component* c = object.AddComponent(*type);
    // Gets the whole entry, which is why ReadFields passes over "type".
    ReadFields(*c, entry, at);
  }
}

// Serves both new components and overrides. Fields that are not named keep the value they have, be
// it the default or the cloned one.
void TemplateBuilder::ReadFields(Component& component, const json& fields, const std::string& pointer) {
  const ComponentType& type = component.Type();
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = pointer + "/" + Escape(key);
    if (IsNote(key) || key == "type") continue;
    // Handled ahead of the field lookup, so a component's own field called "enabled" would not be
    // reached from here.
    if (key == "enabled") {
      if (it.value().is_boolean()) component.SetEnabled(it.value().get<bool>());
      else Error(at, "wrong type for \"enabled\": expected bool, got " + JsonTypeName(it.value()));
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      Error(at, "unknown field \"" + key + "\" of component \"" + type.Name() + "\"");
      continue;
    }
    // False means the wrong JSON type. A codec that finds another fault reports it through the
    // context and returns true, as the one for resources does for a missing path, so the fault is
    // listed once.
    if (!field->read(component, it.value(), FieldContext(at)))
      Error(at, "wrong type for field \"" + key + "\" of component \"" + type.Name() + "\": expected " +
                    field->typeName + ", got " + JsonTypeName(it.value()));
  }
}

void TemplateBuilder::AddChildren(GameObject& object, const json& list, const std::string& pointer, int level) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Pointers use the index in the JSON list, so after a skipped child 1 the next is still
    // reported as "/children/2". The parent takes ownership of each child that was built.
    if (auto child = BuildNode(list[i], pointer + "/" + std::to_string(i), "GameObject", level + 1))
      object.transform().AdoptChild(std::move(child));
  }
}

void TemplateBuilder::ApplyOverrides(GameObject& instance, const json& overrides, const std::string& pointer,
                                     int level) {
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string at = pointer + "/" + Escape(it.key());
    if (IsNote(it.key())) continue;
    Transform* target = instance.transform().Find(it.key());
    if (!target) {
      Error(at, "bad reference \"" + it.key() + "\": no child at that path");
      continue;
    }
    if (!it.value().is_object()) {
      Error(at, "an override must be a JSON object, got " + JsonTypeName(it.value()));
      continue;
    }
    json objectPart = it.value();
    // Here components are an object keyed by type name, where a node has a list. They are taken
    // out of a copy first, since ApplyObject would report them as the wrong type.
    json componentPart = objectPart.contains("components") ? objectPart["components"] : json::object();
    objectPart.erase("components");
    // Passes the target's real depth so the level limit holds for children added by an override:
    // with the instance on level 3 and a target 2 below it, the target is on 5 and its new
    // children on 6.
    ApplyObject(target->gameObject(), objectPart, at, level + LevelsBelow(instance.transform(), *target));
    if (!componentPart.is_object()) {
      Error(at + "/components", "component overrides must be an object of type names");
      continue;
    }
    for (auto c = componentPart.begin(); c != componentPart.end(); ++c) {
      const std::string cat = at + "/components/" + Escape(c.key());
      Component* component = nullptr;
      // Takes the first component of that type, so a second one of the same type on the object
      // cannot be overridden. An override does not add a component; a missing one is an error.
      for (auto& existing : target->gameObject().Components())
        if (existing->Type().Name() == c.key()) {
          component = existing.get();
          break;
        }
      if (!component) Error(cat, "no component \"" + c.key() + "\" to override there");
      else if (!c.value().is_object()) Error(cat, "a component override must be a JSON object");
      else ReadFields(*component, c.value(), cat);
    }
  }
}

}  // namespace engine
