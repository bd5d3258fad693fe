// Small behaviours for the nodes of effects. Each belongs to the node that it acts on.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

class ParticleEffect;

/// Destroys its node a while after it starts.
class DestroyInTime : public Component {
public:
    float timeToDestroy = 0;

protected:
    void Start() override;
};

/// Hides its node when its animation reports the end.
class EventListener : public Component {
public:
    void OnFinish();
};

/// Grows out of the ground whenever it is shown, and sinks again as a footballer's freeze runs out.
class GroundFreezeVFX : public Component {
public:
    Handle<ParticleEffect> disableFreezeVFX;

protected:
    void OnEnable() override;

private:
    Routine Thaw();
};

/// Fits a frame of particles in the interface to the shape of the screen.
class ResizeFX : public Component {
public:
    Handle<ParticleEffect> frame;
    Handle<Node> frameRT;
    float myscale = 1;
    /// Where `MoveVFX` puts the frame on a tablet, and on a wider screen.
    float heightIPad = 0;
    float height = 0;

    void DoResize() const;
    void ResizeVFX(float scale) const;
    void MoveVFX() const;
    void ResetScale() const { ResizeVFX(1); }

protected:
    void Awake() override { DoResize(); }
};

/// Colours that hold for the whole picture, by name. An engine service.
struct AmbientColors {
    static constexpr const char* kField = "_FieldColor";

    std::map<std::string, Color> byName;
};

/// Publishes the colour of the pitch, for whatever wants to blend in with it.
class AmbientSetter : public Component {
public:
    Color fieldColor;

    void Setcolor() const;

protected:
    void Start() override { Setcolor(); }
};

}  // namespace kolbrix
