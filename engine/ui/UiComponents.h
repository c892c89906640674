#pragma once
// Registers the user-interface template kinds ("RectTransform", "Canvas", "CanvasScaler", "Image",
// "Text", "CanvasGroup", "Mask", "Button", "Toggle", "ToggleGroup", "InputField", "MeshFilter",
// "MeshRenderer"); the component registry runs it with the engine's own kinds.

namespace eng {

void RegisterUiComponents();

}  // namespace eng
