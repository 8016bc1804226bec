// A small reader of C++ source for tests that look at generated code: which
// identifiers stand in it as code, outside string and character literals
// and comments, as a compiler reads them (lines joined at a backslash first,
// raw strings and encoding prefixes understood). The header name of an
// #include counts as a literal.
#pragma once

#include <string>
#include <vector>

namespace fwtest
{

// The identifiers (and keywords) of the source's code, in order.
std::vector<std::string> CppCodeIdentifiers(const std::string& source);

// Whether the identifier stands in the source's code.
bool CppCodeHasIdentifier(const std::string& source, const std::string& identifier);

// The source as a compiler that reads trigraphs sees it (-std=c++11 and
// c++14; translation phase 1): "??/" is a backslash, "??=" a "#", and so on.
std::string WithTrigraphsReplaced(const std::string& source);

}  // namespace fwtest
