/*
 * Breaks text into lines and draws them at one fixed line height inside a clipping region.
 * SplitWords first yields words and breaks; both drawing functions then fill each line with as
 * many words as fit, measuring with the device context. The font must therefore be selected before
 * the call, and the same text may wrap differently on another context. The two functions part ways
 * over repeated blanks, blank lines, over-long words and text larger than the rectangle.
 */
#include "base/ui/wrappedtext.h"

#include <wx/dc.h>

#include <vector>

namespace
{
// One entry of the word list: a word, or a line break.
struct WrapToken
{
    wxString word;
    bool lineBreak = false;
};

// Splits the text into words and line breaks. With keepEmptyWords every
// blank ends a word even when the word is empty, so runs of blanks survive
// into the drawn line.
std::vector<WrapToken> SplitWords(const wxString& source, bool keepEmptyWords)
{
    wxString text = source;
    // Folded to one character first, or the loop would count the pair as two breaks.
    text.Replace(wxT("\r\n"), wxT("\n"));

    std::vector<WrapToken> tokens;
    wxString word;
    // The pending word goes in before the break. For two blanks between a and b, keepEmptyWords
    // gives a, an empty word, b; otherwise just a and b.
    auto endWord = [&](bool lineBreak) {
        if (keepEmptyWords || !word.empty())
            tokens.push_back({word, false});
        word.clear();
        if (lineBreak)
            tokens.push_back({wxString(), true});
    };

    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar ch = text[i];
        if (ch == wxT('\n') || ch == wxT('\r'))
        {
            // A lone carriage return is a line break like a line feed; the
            // character after it is text and must not be lost.
            endWord(true);
        }
        else if (ch == wxT(' '))
        {
            endWord(false);
        }
        else if (ch == wxT('%') && i + 1 < length)
        {
            if (text[i + 1] == wxT('n'))
            {
                endWord(true);
            }
            else
            {
                // Any other pair is copied whole and its second character skipped, so "%%n" stays
                // as text and makes no break.
                word += ch;
                word += text[i + 1];
            }
            ++i;
        }
        else
        {
            word += ch;
        }
    }
    if (keepEmptyWords || !word.empty())
        tokens.push_back({word, false});
    return tokens;
}

int TextWidth(wxDC& dc, const wxString& text)
{
    return dc.GetTextExtent(text).x;
}

// Right alignment wins when both horizontal flags are set. With a rectangle at x 10 and width 100,
// a right-aligned line of 120 starts at -10; keepInside moves it to 10, so its beginning stays
// visible.
int LineLeft(wxDC& dc, const wxString& line, const wxRect& rect, int flags, bool keepInside)
{
    int left = rect.x;
    if (flags & wxWRAPPED_ALIGN_RIGHT)
        left = rect.x + rect.width - TextWidth(dc, line);
    else if (flags & wxWRAPPED_ALIGN_CENTRE_HORIZONTAL)
        left = rect.x + (rect.width - TextWidth(dc, line)) / 2;
    if (keepInside && left < rect.x)
        left = rect.x;
    return left;
}

// Rounds down for negative values too: -3 gives -2, where plain division would give -1.
int FloorHalf(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}
}  // namespace

bool DrawWrappedText(wxDC& dc, const wxString& text, const wxRect& rect, int flags,
                     bool measureOnly, int* height)
{
    const std::vector<WrapToken> tokens = SplitWords(text, false);
    const int available = rect.width;

    std::vector<wxString> lines;
    wxString line;
    for (const WrapToken& token : tokens)
    {
        if (token.lineBreak)
        {
            // Pushed even when empty, so two breaks in a row leave a blank line.
            lines.push_back(line);
            line.clear();
            continue;
        }
        const wxString tentative = line.empty() ? token.word : line + wxT(" ") + token.word;
        if (TextWidth(dc, tentative) <= available)
        {
            line = tentative;
            continue;
        }
        if (TextWidth(dc, token.word) <= available)
        {
            if (!line.empty())
                lines.push_back(line);
            line = token.word;
            continue;
        }
        // Even alone the word is too wide: break it between characters.
        if (!line.empty())
            line += wxT(" ");
        // The word starts in what is left of the current line, and its tail stays in line so that
        // the next word can follow it.
        for (wxUniChar ch : token.word)
        {
            // A line that holds nothing yet takes the character however wide
            // it is, so no empty lines are produced.
            if (!line.empty() && TextWidth(dc, line + ch) > available)
            {
                lines.push_back(line);
                line.clear();
            }
            line += ch;
        }
    }
    // A break at the very end of the text adds no blank line.
    if (!line.empty())
        lines.push_back(line);

    if (!measureOnly)
        dc.SetClippingRegion(rect);

    const int lineHeight = dc.GetTextExtent(wxT("X")).y;
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    const int difference = rect.height - blockHeight;
    int shift = 0;
    // Negative when the text is too tall: the last line then stays at the bottom and the first
    // ones are clipped. Centred text that is too tall starts at the top instead.
    if (flags & wxWRAPPED_ALIGN_BOTTOM)
        shift = difference;
    else if ((flags & wxWRAPPED_ALIGN_CENTRE_VERTICAL) && difference >= 0)
        shift = difference / 2;

    int top = rect.y + shift;
    for (const wxString& each : lines)
    {
        if (!measureOnly)
            dc.DrawText(each, LineLeft(dc, each, rect, flags, true), top);
        top += lineHeight;
    }

    if (!measureOnly)
        dc.DestroyClippingRegion();
    // The shift counts too: two lines of 20 centred in a height of 100 give 30 + 40 = 70.
    if (height)
        *height = shift + blockHeight;
    return true;
}

bool DrawWrappedTextSimple(wxDC& dc, const wxString& text, const wxRect& rect, int flags)
{
    const std::vector<WrapToken> tokens = SplitWords(text, true);

    std::vector<wxString> lines;
    wxString line;
    for (const WrapToken& token : tokens)
    {
        if (token.lineBreak)
        {
            // Blank lines are dropped in this plainer form.
            if (!line.empty())
                lines.push_back(line);
            line.clear();
            continue;
        }
        // An empty word adds one blank to a line that has text, but nothing to an empty line.
        const wxString tentative = line.empty() ? token.word : line + wxT(" ") + token.word;
        if (TextWidth(dc, tentative) > rect.width)
        {
            if (!line.empty())
                lines.push_back(line);
            line = token.word;
        }
        else
        {
            line = tentative;
        }
    }
    if (!line.empty())
        lines.push_back(line);

    dc.SetClippingRegion(rect);
    const int lineHeight = dc.GetTextExtent(wxT("X")).y;
    const int difference = rect.height - static_cast<int>(lines.size()) * lineHeight;
    int top = rect.y;
    if (flags & wxWRAPPED_ALIGN_BOTTOM)
        top += difference;
    else if (flags & wxWRAPPED_ALIGN_CENTRE_VERTICAL)
        top += FloorHalf(difference);
    for (const wxString& each : lines)
    {
        dc.DrawText(each, LineLeft(dc, each, rect, flags, false), top);
        top += lineHeight;
    }
    dc.DestroyClippingRegion();
    return true;
}
