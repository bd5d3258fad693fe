// The table of templates: every tree of nodes that is made by its resource path.
#include "engine/scene/Templates.h"

#include "app/App.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {
namespace {

template <class Panel>
void RegisterPanel() {
    Service<Templates>().Register<Panel>(Panel::ResourcePath());
}

}  // namespace

void RegisterTemplates() {
    // Menus.

    // Match.

    // Progression.

    // Shop.
}

}  // namespace kolbrix
