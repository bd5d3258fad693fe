/*
 * Looks a path up among the registered builders and has the parent node make the copy with the one
 * found.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace kolbrix {

Node& Templates::Instantiate(const std::string& path, Node& parent) const {
    const auto found = builders_.find(path);
    if (found == builders_.end()) throw std::out_of_range("there is no template \"" + path + "\"");
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return parent.Instantiate(path.substr(path.rfind('/') + 1), found->second);
}

Node& Instantiate(const std::string& path, Node& parent) {
    return Service<Templates>().Instantiate(path, parent);
}

}  // namespace kolbrix
