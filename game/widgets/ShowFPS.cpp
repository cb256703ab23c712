/*
 * Counts frames and real time into windows, and turns a finished window into a rate that feeds
 * both the label and the running sum for the quit report. Start sets the frame cap and builds the
 * label only in development builds; measuring goes on without it. AverageRate picks what is
 * reported, and FormatRate gives label and report the same two decimals.
 */
#include "game/widgets/ShowFPS.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/HollyfenMgr.h"

REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Start() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  timePassed = 0;
  if (engine::Application::IsDevelopmentBuild()) MakeLabel();
}

void ShowFPS::Update() {
  ++m_FrameCount;
  timePassed += engine::Time::UnscaledDeltaTime();
  // Dividing by the time really passed, not by fpsMeasuringDelta, keeps the overshoot of the last
  // frame from skewing the rate: with 0.03 s frames the window closes at 67 frames and 2.01 s,
  // giving 33.33.
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    allFrame += m_FPS;
    ++allFrameCount;
    timePassed = 0;
    m_FrameCount = 0;
  }
  // Until the first window closes the label reads "FPS: 0.00".
  if (engine::ui::Text* label = label_.Get()) label->text = kLabelPrefix + FormatRate(m_FPS);
}

void ShowFPS::OnApplicationQuit() {
  if (const std::optional<float> rate = AverageRate())
    HollyfenMgr::ClickRecordString(HollyfenMgr::_00030, FormatRate(*rate));
}

// Finished windows weigh the same, so 60 and 30 give 45, and an unfinished window is left out once
// one has finished. The timePassed test avoids a division by zero.
std::optional<float> ShowFPS::AverageRate() const {
  if (allFrameCount > 0) return allFrame / static_cast<float>(allFrameCount);
  if (m_FrameCount > 0 && timePassed > 0) return static_cast<float>(m_FrameCount) / timePassed;
  return std::nullopt;
}

std::string ShowFPS::FormatRate(float rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(rate));
  return text;
}

// The label draws on a canvas of its own on this object's layer (the UI camera's), above every
// screen and seeing no touches.
void ShowFPS::MakeLabel() {
  engine::GameObject* object = GetScene()->CreateObject(kLabelName, &transform());
  object->SetLayer(gameObject().Layer());
  auto* canvas = object->AddComponent<engine::ui::Canvas>();
  canvas->sortOrder = kLabelSortOrder;
  object->AddComponent<engine::ui::RectTransform>();
  engine::GameObject* box = GetScene()->CreateObject(kLabelName, &object->transform());
  box->SetLayer(gameObject().Layer());
  auto* rect = box->AddComponent<engine::ui::RectTransform>();
  // Both anchors sit on the middle of the top edge and the pivot is the box's top-left corner, so
  // the box spans x from -40 to 160. Overflow lets a longer text run past it.
  rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
  rect->pivot = {0.0f, 1.0f};
  rect->anchoredPosition = {-kLabelLeftOfCentre, 0.0f};
  rect->sizeDelta = glm::vec2(kLabelBox);
  auto* text = box->AddComponent<engine::ui::Text>();
  text->fontSize = kLabelFontSize;
  text->color = {1.0f, 0.7f, 0.0f, 1.0f};
  text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  text->raycastTarget = false;
  label_ = text;
}
