#pragma once
// The frame-rate meter of the game scene. It caps the frame rate at 60, measures it over
// windows of fpsMeasuringDelta seconds of real time (the time scale's slow motion does not
// count), shows the last window's rate at the top of the screen in development builds, and
// reports the mean of the finished windows' rates when the application quits ("00030 Fps Per
// Game"). A quit before the first window ends reports the rate of the frames measured so far;
// a quit before any frame was measured has no rate and reports nothing.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class ShowFPS : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr const char* kLabelPrefix = "FPS: ";
  static constexpr const char* kLabelName = "FPS";
  // The on-screen label, in the units of a 1080 x 1920 canvas (screen pixels on a phone of that
  // size; smaller windows get a proportionally smaller label): its top-left corner 40 left of
  // the middle of the top edge.
  static constexpr float kLabelLeftOfCentre = 40;
  static constexpr float kLabelBox = 200;
  static constexpr int kLabelFontSize = 80;
  static constexpr int kLabelSortOrder = 1000;  // over every screen

  float fpsMeasuringDelta = 2;
  float timePassed = 0;
  int m_FrameCount = 0;
  float m_FPS = 0;
  float allFrame = 0;
  int allFrameCount = 0;

  static void DeclareFields(engine::Fields<ShowFPS>& f) {
    f.Add("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
  }

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  // What the quit report carries: the mean of the finished windows, else the rate of the
  // unfinished one, else nothing.
  std::optional<float> AverageRate() const;
  // A rate as the report and the label write it ("59.98").
  static std::string FormatRate(float rate);
  // The label of development builds, or null.
  engine::ui::Text* Label() const { return label_.Get(); }

 private:
  void MakeLabel();

  engine::Handle<engine::ui::Text> label_;
};
