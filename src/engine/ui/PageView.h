#pragma once

#include "engine/ui/ScrollView.h"

namespace kolbrix {

/// Pages side by side, each as large as the view, that always come to rest on a whole page. Made with
/// `Instantiate<PageView>(name)`.
class PageView : public ScrollView {
public:
    /// Cast with the page's index, from 0, in the frame after each `GoToPage`, swipe or turn of the wheel.
    Event<int> onPageChanged;

    void Build();
    Node& AddPage(std::string name);

    int PageCount() const { return content->ChildCount(); }
    /// The page that is shown, or is sliding in.
    int CurrentPage() const { return page_; }
    /// Slides to the page. A view that is not on screen yet appears there at once.
    void GoToPage(int index);

    bool OnWheel(Vec2 notches) override;

protected:
    void OnEnable() override;
    float Range() const override;
    std::optional<float> Goal() const override;
    void OnRelease(float speed) override;
    void Advance() override;

private:
    int page_ = 0;
    bool unreported_ = false;
};

}  // namespace kolbrix
