/*
 * Shows one picture stretched over the widget's box, tinted by the node, with the box following
 * each loaded picture until a size is set explicitly.
 */
#include "engine/ui/ImageView.h"

#include "engine/scene/Tint.h"

namespace engine {

ImageView* ImageView::create() { return createAndInit<ImageView>(); }

ImageView* ImageView::create(const std::string& picture) {
    ImageView* view = create();
    if (view) view->loadTexture(picture);
    return view;
}

void ImageView::loadTexture(const std::string& picture) {
    picture_.load(picture);
    // Going through Node keeps fixedSize_ false, so the next picture can resize the view too.
    if (!fixedSize_) Node::setContentSize(picture_.size());
}

void ImageView::setContentSize(const Size& size) {
    fixedSize_ = true;
    Node::setContentSize(size);
}

void ImageView::draw(DrawList& list, const Affine& world) {
    picture_.draw(list, world, getContentSize(), Tint::of(*this));
}

std::string ImageView::getDescription() const { return describeAs("ImageView"); }

}  // namespace engine
