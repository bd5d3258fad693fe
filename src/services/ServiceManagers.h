#pragma once

namespace kolbrix {

class Node;

/// Adds the managers of the outside services to the first scene, where they must come before
/// GameManager. They survive scene changes, and none of them contacts anybody until the start-up says so.
void AddServiceManagers(Node& scene);

}  // namespace kolbrix
