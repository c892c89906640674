#pragma once
// Registers the user-interface template kinds ("RectTransform", "Canvas", "CanvasScaler", "Image",
// "Text", "CanvasGroup", "Mask", "Button", "Toggle", "ToggleGroup", "InputField", "MeshFilter",
// "MeshRenderer", "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
// "ContentSizeFitter", "Scroller", "Animator"); the component registry runs it with the engine's own
// kinds. List views are templates over their item type: a game's concrete view registers itself.

namespace eng {

void RegisterUiComponents();

}  // namespace eng
