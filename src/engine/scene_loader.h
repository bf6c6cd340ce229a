#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace kenvaro {

// Builds the node tree of a scene file; docs/architecture.md describes the format. A file that is missing or
// malformed is a `FatalError` that names it and the line.
std::shared_ptr<Node> loadScene(const std::string& path);

}  // namespace kenvaro
