#pragma once
// The desktop's way to show a web page: SDL hands the address to the system's opener
// (xdg-open on Linux, the browser's window.open on the web) as one argument of a program it
// starts directly, never through a shell, so quotes, semicolons or spaces in the address are
// only characters of it. Does not wait for the browser.
#include <string>

namespace engine {

class UrlOpener {
 public:
  // Whether the opener was started; the reason is logged when it could not be.
  static bool Open(const std::string& url);
};

}  // namespace engine
