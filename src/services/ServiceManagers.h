#pragma once

namespace kolbrix {

class Node;

/// Adds the managers of the outside services to a node that lasts the whole run, ahead of GameManager. None of them
/// contacts anybody until the start-up says so.
void AddServiceManagers(Node& application);

}  // namespace kolbrix
