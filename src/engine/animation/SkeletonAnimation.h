#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Keeps a skeleton's time while it is enabled; a `SkeletonRenderer` draws it. Without skeleton data, and for a name
/// that the data does not hold, every operation does nothing.
class SkeletonAnimation : public Component {
public:
    /// Starts afresh: no skin, and nothing left of what was playing. `data` may be null.
    virtual void Initialize(const SkeletonData* data);

    /// Lays the skin of that name over `combined`.
    void AddSkin(std::string_view name, Skin& combined) const;
    void SetSkin(const Skin& skin);

    void SetAnimation(int track, std::string_view name, bool loop);

    /// Null without skeleton data. The next `Initialize` replaces it.
    Skeleton* GetSkeleton() { return skeleton_ ? &*skeleton_ : nullptr; }

    /// An animation has passed the event of that name.
    Event<std::string_view> onEvent;

protected:
    void OnEnable() override;
    virtual void Animate();

private:
    std::optional<Skeleton> skeleton_;
    std::vector<std::string_view> passedEvents_;
};

}  // namespace kolbrix
