#pragma once
// A fresh folder under the system temp folder for one test's store, removed afterwards, with
// helpers to plant and inspect the store's files.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class PrefsDir {
 public:
  PrefsDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd_prefs_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder from " + pattern);
    path_ = pattern;
  }
  ~PrefsDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  PrefsDir(const PrefsDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }
  bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

  void Write(std::string_view name, std::string_view text) const {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Leaves exactly the given files of the store (nullopt: the file does not exist).
  void Plant(const std::optional<std::string>& main, const std::optional<std::string>& backup,
             const std::optional<std::string>& temp = std::nullopt) const {
    PlantOne("prefs.json", main);
    PlantOne("prefs.json.bak", backup);
    PlantOne("prefs.json.tmp", temp);
  }

 private:
  void PlantOne(std::string_view name, const std::optional<std::string>& text) const {
    if (text) Write(name, *text);
    else std::filesystem::remove(File(name));
  }

  std::filesystem::path path_;
};
