// Keeps the screens library non-empty while it has no screens of its own.
namespace ui_anchor { int anchor = 0; }
