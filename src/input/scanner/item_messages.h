/// What the scanner says about ill-formed input. Most of it concerns the current character.
#pragma once

#include <span>

#include "flowdeck/types.h"

namespace flowdeck {

void report_bad_start();
void report_bad_column_1();
void report_bad_after_plus();
void report_bad_after_point(std::span<const Word> text);
void report_bad_ending(std::span<const Word> text);
void report_bad_exponent();
void report_unclosed_quoted();
void report_unclosed_literal();
void report_unclosed_at_line_end();
void report_unclosed_units();
void report_long_statement(std::span<const Word> statement);

}  // namespace flowdeck
