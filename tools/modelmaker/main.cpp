// dd_modelmaker <models dir>: writes every model as .glb and the manifest.
// dd_modelmaker --summary: prints the Markdown table of models for docs/models.md.
#include <exception>
#include <iostream>
#include <string>

#include "tools/modelmaker/ModelCatalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dd_modelmaker <models dir> | --summary\n";
    return 2;
  }
  try {
    const auto models = modelmaker::ModelCatalog::All();
    if (std::string(argv[1]) == "--summary") {
      std::cout << modelmaker::ModelCatalog::Summary(models);
    } else {
      modelmaker::ModelCatalog::WriteAll(models, argv[1]);
    }
  } catch (const std::exception& e) {
    std::cerr << "dd_modelmaker: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
