#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Text;
class Toggle;

/// Asks for the league's first consent, and reports its acceptance to analytics. The menu owns it; no flow of the game
/// opens it at present.
class PanelLegalConditions : public LazyPanel<PanelLegalConditions> {
public:
    static constexpr const char* kName = "PanelLegalConditions";
    static Node& Parent();

    void Build();
    void OnClickAccept();

    Handle<Toggle> infoCheck;
    Handle<Text> consentText;

private:
    void OnEnable() override;
};

}  // namespace kolbrix
