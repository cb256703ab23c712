// Every text of every interface template stands out from what is drawn behind it: the WCAG
// contrast ratio of its colour against its backdrop is at least 4.5 : 1, or 3 : 1 for large
// display text (the bold display font at 72 canvas units or more: 24 points on a phone 360
// points wide, where the 1080-wide layout puts three units to a point).
//
// The backdrop at a text is worked out the way the canvas draws: the images drawn before it (its
// ancestors, then earlier siblings and their children) whose rects hold the text's centre, each
// its colour times the centre of its sprite, laid over one another by their alpha. What lies
// under the interface is not known (the road, another screen), so the layers are laid over
// both white and black and the worse of the two counts. A text ringed by an outline (shadows
// cast both ways on both axes) is read against its outline instead. Images and texts of a
// hidden branch other than the text's own are states the screen shows at other times, so they
// are left out of its backdrop. The labels of an advert button greyed for want of an advert are
// a control out of use and are not checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/widgets/AdButton.h"
#include "tests/support/Harness.h"

namespace {

using engine::GameObject;

constexpr double kTextRatio = 4.5;
constexpr double kLargeTextRatio = 3;
constexpr int kLargeFontSize = 72;
constexpr const char* kDisplayFont = "Fonts/LeagueSpartan-Bold";

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(glm::vec3 c) { return 0.2126 * Channel(c.x) + 0.7152 * Channel(c.y) + 0.0722 * Channel(c.z); }

double Ratio(glm::vec3 a, glm::vec3 b) {
  const double la = Luminance(glm::clamp(a, 0.0f, 1.0f)), lb = Luminance(glm::clamp(b, 0.0f, 1.0f));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

glm::vec3 Over(glm::vec4 top, glm::vec3 below) { return glm::mix(below, glm::vec3(top), std::clamp(top.w, 0.0f, 1.0f)); }

TEST(RatioOfContrast, MatchesTheWcagFigures) {
  const struct {
    glm::vec3 a, b;
    double ratio;
  } cases[] = {
      {glm::vec3(0), glm::vec3(1), 21},
      {glm::vec3(1), glm::vec3(1), 1},
      {glm::vec3(0.4627f), glm::vec3(1), 4.54},  // #767676 on white, the lightest grey that passes
      {glm::vec3(1, 0, 0), glm::vec3(1), 4.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Ratio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(Ratio(c.b, c.a), c.ratio, 0.01) << "the order does not matter";
  }
}

// The colour at the centre of the sprite an image shows (white for a plain image).
glm::vec4 SpriteCentre(engine::ui::Image& image) {
  const engine::ui::Sprite* sprite = image.ActiveSprite();
  const std::shared_ptr<const engine::Texture> texture = image.MainTexture();
  if (!sprite || !texture || texture->PixelFormat() != engine::Texture::Format::Rgba8) return glm::vec4(1);
  const glm::vec2 uv = (sprite->uvMin + sprite->uvMax) * 0.5f;
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texture->Width())), 0, texture->Width() - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texture->Height())), 0, texture->Height() - 1);
  const uint8_t* texel = texture->Pixels().data() + (static_cast<size_t>(y) * texture->Width() + x) * 4;
  return glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.0f;
}

bool IsAncestorOrSelf(const GameObject& a, const GameObject& of) {
  for (const engine::Transform* t = &of.transform(); t; t = t->Parent())
    if (t == &a.transform()) return true;
  return false;
}

// Whether `layer` shows whenever `text` does: every object from their shared ancestor down to
// the layer is switched on.
bool ShowsWith(const GameObject& layer, const GameObject& text) {
  for (const engine::Transform* t = &layer.transform(); t; t = t->Parent()) {
    if (IsAncestorOrSelf(t->gameObject(), text)) return true;
    if (!t->gameObject().ActiveSelf()) return false;
  }
  return true;
}

// The outline colour of a text ringed by its shadows, or none.
std::optional<glm::vec4> Outline(const GameObject& text) {
  const auto shadows = text.GetComponents<engine::ui::Shadow>();
  bool left = false, right = false, up = false, down = false;
  for (const engine::ui::Shadow* s : shadows) {
    left |= s->effectDistance.x < 0;
    right |= s->effectDistance.x > 0;
    down |= s->effectDistance.y < 0;
    up |= s->effectDistance.y > 0;
  }
  if (!(left && right && up && down)) return std::nullopt;
  return shadows.front()->effectColor;
}

// A label of an advert button greyed while no advert is ready: a control out of use, which the
// contrast rule leaves out (the harness has no advert loaded when the screens wake).
bool Greyed(const engine::ui::Text& text) {
  return text.color == glm::vec4(AdButton::kGrey, AdButton::kGrey, AdButton::kGrey, 1);
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t && t->Parent(); t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

void DrawOrder(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (int i = 0; i < object.transform().ChildCount(); ++i) DrawOrder(object.transform().GetChild(i)->gameObject(), out);
}

struct Finding {
  std::string text;
  double ratio;
  double needed;
};

// The texts of the template at `path` below the required ratio; `checked` counts every text.
std::vector<Finding> LowContrastTexts(testing_support::Harness& h, const std::string& path, int& checked) {
  std::vector<Finding> low;
  auto prototype = engine::Resources::Load(path);
  EXPECT_TRUE(prototype) << path;
  GameObject* canvas = h.Scene().Find("UICamera/Canvas");
  EXPECT_NE(canvas, nullptr);
  if (!prototype || !canvas) return low;
  GameObject* screen = prototype->Instantiate(h.Scene(), &canvas->transform());
  std::vector<GameObject*> order;
  DrawOrder(*screen, order);
  for (size_t k = 0; k < order.size(); ++k) {
    auto* text = order[k]->GetComponent<engine::ui::Text>();
    auto* rect = order[k]->GetComponent<engine::ui::RectTransform>();
    if (!text || !rect || text->color.w <= 0 || text->text.empty() || Greyed(*text)) continue;
    const engine::ui::UiRect box = rect->ScreenRect();
    const glm::vec2 centre = (box.min + box.max) * 0.5f;
    glm::vec3 onWhite(1), onBlack(0);
    for (size_t j = 0; j < k; ++j) {
      auto* image = order[j]->GetComponent<engine::ui::Image>();
      auto* under = order[j]->GetComponent<engine::ui::RectTransform>();
      if (!image || !under || !under->ScreenRect().Contains(centre) || !ShowsWith(*order[j], *order[k])) continue;
      const glm::vec4 colour = image->color * SpriteCentre(*image);
      onWhite = Over(colour, onWhite);
      onBlack = Over(colour, onBlack);
    }
    if (const auto ring = Outline(*order[k])) {
      onWhite = Over(*ring, onWhite);
      onBlack = Over(*ring, onBlack);
    }
    const double ratio = std::min(Ratio(Over(text->color, onWhite), onWhite), Ratio(Over(text->color, onBlack), onBlack));
    const bool large = text->font == kDisplayFont && text->fontSize >= kLargeFontSize;
    const double needed = large ? kLargeTextRatio : kTextRatio;
    ++checked;
    if (ratio < needed) low.push_back({PathOf(*order[k]) + " \"" + text->text + "\"", ratio, needed});
  }
  h.Scene().Destroy(screen);
  return low;
}

TEST(TextContrast, EveryTextOfEveryInterfaceTemplateStandsOutFromItsBackdrop) {
  testing_support::Harness h(testing_support::OnScene("Game"));
  h.RunFrames(1);
  std::vector<std::string> templates;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DD_CONTENT_DIR) / "Prefabs/UI"))
    if (entry.path().extension() == ".json") templates.push_back("Prefabs/UI/" + entry.path().stem().string());
  std::sort(templates.begin(), templates.end());
  ASSERT_GE(templates.size(), 10u);
  int checked = 0;
  for (const std::string& path : templates) {
    SCOPED_TRACE(path);
    for (const Finding& f : LowContrastTexts(h, path, checked))
      ADD_FAILURE() << f.text << ": " << f.ratio << " : 1, needs " << f.needed;
    h.RunFrames(1);
  }
  EXPECT_GT(checked, 80) << "the templates' texts were found";
}

}  // namespace
