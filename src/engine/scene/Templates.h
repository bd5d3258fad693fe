#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace kolbrix {

/// The recipes for trees of nodes, by resource path. An engine service that the app fills at launch.
class Templates {
public:
    using Builder = std::function<void(Node&)>;

    void Register(std::string path, Builder build) { builders_[std::move(path)] = std::move(build); }
    /// A template whose root carries a `T`, filled by its `Build()`.
    template <class T>
    void Register(std::string path) {
        Register(std::move(path), [](Node& root) { root.Add<T>().Build(); });
    }

    bool Has(const std::string& path) const { return builders_.contains(path); }
    /// The copy is named after the path's last segment. Throws when there is no such template.
    Node& Instantiate(const std::string& path, Node& parent) const;

private:
    std::map<std::string, Builder> builders_;
};

/// Makes a copy of a template under `parent`.
Node& Instantiate(const std::string& path, Node& parent);

}  // namespace kolbrix
