#pragma once
// The analytics ids of one rewarded-advert placement (the result screen after a win or a loss,
// the continue offer, the home screen's offer, the garage, the clown bonus): which id reports
// the button lit or greyed, the advert asked for, and how the view ended.
struct AdPlacement {
  const char* ready = nullptr;      // the button is offered with an advert loaded
  const char* notReady = nullptr;   // the button is greyed, none loaded
  const char* open = nullptr;       // the player asked for the advert
  const char* shown = nullptr;      // reported as every view ends
  const char* finished = nullptr;   // the view paid
  const char* closed = nullptr;     // the view ended without paying, or its closing after a reward
  const char* rewardClosed = nullptr;  // the paid view's own close, reported with the reward
};
