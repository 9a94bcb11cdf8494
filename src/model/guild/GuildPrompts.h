// The questions and refusals that the guild's models have in common.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/Lang.h"
#include "routes/CommonRoutes.h"

namespace zorvy::GuildPrompts {

/// Whether a result code means success, which only 0 does. If not, shows its text, where it has one.
bool succeeded(int res, std::string_view title, std::map<int, std::string> texts);
/// Shows the text unless the condition holds, and hands the condition back.
bool require(bool condition, std::string_view otherwise);
/// Asks a question whose placeholders take highlighted values.
void confirm(std::string_view title, std::string_view question, std::initializer_list<LangValue> values,
             std::function<void()> onConfirm);
/// Has the player edit a text, and hands it on cleaned unless it holds a banned word or exceeds the box's `maxLen`.
void edit(route::InputBox box, std::function<void(const std::string&)> onEdited);

}  // namespace zorvy::GuildPrompts
