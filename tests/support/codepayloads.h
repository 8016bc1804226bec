// The forms of C++ a value of a stranger's file can carry, each around an
// identifier that must never stand as code in what the program generates:
// a call written as the designer's code syntax ("=_(...)"), a string symbol
// ("NAME=x"), a quote closing a literal, a line end closing a condition, a
// trigraph splicing lines for a compiler that reads them, a comment's end.
#pragma once

#include <string>
#include <vector>

namespace fwtest
{
struct CodePayloadForm
{
    const char* name;
    std::string (*make)(const std::string& identifier);
};

const std::vector<CodePayloadForm>& CodePayloadForms();
}  // namespace fwtest
