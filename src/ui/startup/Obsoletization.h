#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The two update prompts of the splash scene: the soft one may be put off, the hard one only leads to the store.
class Obsoletization : public Singleton<Obsoletization> {
public:
    void Build();

    /// Shows the soft prompt, or else the hard one.
    void Init(bool obsoletizaBlanda);
    static void Download();
    /// Lets the start-up go on.
    void NoDownload();

    Handle<Node> obsoletizacionBlanda;
    Handle<Node> obsoletizacionDura;

private:
    void Awake() override { ClaimInstance(); }
};

}  // namespace kolbrix
