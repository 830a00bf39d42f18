#pragma once

/// What the edit commands do with the control that has the focus.
enum class EditAction { Copy = 1, Cut = 2, Paste = 3, Delete = 4 };

/// Copies, cuts, pastes or deletes through the clipboard on the control that has the focus in the active
/// window: a picture's image (a chart takes no paste), or the selected text of a text box or label. Other
/// controls are left alone.
void EditActiveControl(EditAction action);
