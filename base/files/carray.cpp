#include "base/files/carray.h"

#include <wx/crt.h>

#include <cstdio>
#include <string>

namespace
{
// Values per line: a line feed goes before the value that would start at
// this column or beyond.
const int kLineWidth = 72;
const int kValueWidth = 6;   // "0x%.2x, "

bool IsAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void WriteValue(FILE* out, unsigned char byte, int& column)
{
    if (column >= kLineWidth)
    {
        fputc('\n', out);
        column = 1;
    }
    fprintf(out, "0x%.2x, ", byte);
    column += kValueWidth;
}
}  // namespace

wxString MakeCArrayName(const wxString& sourcePath)
{
    // The name is made from the 8-bit form of the path; UTF-8 always has one.
    std::string path(sourcePath.utf8_str());
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        slash = path.rfind('\\');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name)
    {
        if (!IsAsciiAlnum((unsigned char)c))
            c = '_';
    }
    // A C name cannot start with a digit.
    if (!name.empty() && name[0] >= '0' && name[0] <= '9')
        name.insert(0, "_");
    return wxString::FromUTF8(name.c_str());
}

bool WriteFileAsCArray(const wxString& source, const wxString& output, bool makeConst,
                       bool trailingZero)
{
    FILE* in = wxFopen(source, wxT("rb"));
    if (!in)
        return false;
    FILE* out = wxFopen(output, wxT("wb"));
    if (!out)
    {
        fclose(in);
        return false;
    }

    fprintf(out, "static %sunsigned char %s[] = {\n", makeConst ? "const " : "",
            (const char*)MakeCArrayName(source).utf8_str());
    int column = 1;
    int c;
    while ((c = fgetc(in)) != EOF)
        WriteValue(out, (unsigned char)c, column);
    if (trailingZero)
        WriteValue(out, 0, column);
    fputs("\n};\n", out);

    fclose(in);
    bool ok = fclose(out) == 0;
    return ok;
}
