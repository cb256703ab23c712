#pragma once
// The game's state as one JSON object, for tests that watch the game from outside (a browser
// test reads it through the page): the scene, the screens open back to front, level and stage,
// whether a run is live, the car's position and heading, the bank, game time and the frames
// run, and every store value.
//   {"scene":"Game","screens":["UIMain"],"level":0,"stage":1,"live":false,
//    "car":{"x":0,"y":0,"z":0,"heading":0},"money":"120","time":3.2,"frames":200,
//    "store":{"CurUserLevel":0,...}}
// Parts the game has not made yet are left out.
#include <nlohmann/json.hpp>

namespace engine {
class App;
}

class GameStateReport {
 public:
  static nlohmann::json Now(engine::App& app);
};
