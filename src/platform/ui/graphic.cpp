/*
 * Looks up the layout on the graphic's own object at each call.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rm {

RectTransform* Graphic::rectTransform() const {
    return IsAttached() ? GetComponent<RectTransform>() : nullptr;
}

}  // namespace rm
