// One line of text in any script, typed after a tap on it.
#pragma once

#include "engine/ui/control.h"

class Label;

class TextInput final : public Control
{
public:
    const std::string& Text() const { return m_text; }
    /// Drops invalid UTF-8, control characters and what is beyond `maxLength`; raises `changed` when the text changes.
    void SetText(std::string_view text);

    void Focus();
    bool IsFocused() const;

    /// In characters.
    int maxLength = 64;
    Handle<Label> label;
    /// Optional: active while the text is empty.
    Handle<Object> placeholder;
    /// Optional: a child of the label's object, which blinks at the end of the text.
    Handle<Object> caret;
    Event<std::string> changed;
    /// The enter key.
    Event<> submitted;

private:
    friend class InputRouter;

    void OnClick(const Pointer&) override { Focus(); }
    void OnLateUpdate() override;
    void Backspace();

    std::string m_text;
};
