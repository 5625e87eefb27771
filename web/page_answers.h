// How the page's bindings hand the domain's answers to the page's script: messages rendered in
// the page's language, refusals and warnings as {concerns, message, remedy}, lists as arrays.
#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "calc/message.h"

namespace tandrel::web {

// The page's language (Module.setLanguage); Chinese until it is set.
void set_page_language(Language language);

// The message in the page's language; a refusal as "reason: remedy".
std::string shown(const Message& message);
std::string refusal_text(const Refusal& refusal);

// The input a refusal concerns, as the page names it: "bore", "hub", "set_screw" ...
const char* input_name(Input input);

// {concerns, message, remedy}: `message` the whole text the page shows (a refusal's reason and
// remedy, framed as the question asked), `remedy` the remedy alone.
emscripten::val notice(Input concerns, const std::string& message, const Message& remedy = {});

// {refusal: {concerns, message, remedy}}, with the refusal rendered as "reason: remedy" unless
// `message` frames it.
emscripten::val refused(const Refusal& refusal);
emscripten::val refused(const Refusal& refusal, const std::string& message);

// An array of texts, and of notices.
emscripten::val texts_of(std::span<const std::string> texts);
emscripten::val array_of(const std::vector<emscripten::val>& items);

}  // namespace tandrel::web
