/*
 * Converts between numbers and texts without consulting the locale. Reading a number first unifies
 * the separators, then collects sign, digits, fraction and exponent separately, and finally hands
 * a rebuilt plain text to std::from_chars. Odd input therefore never reaches the library parser.
 * The Roman numerals share one table, built at first use and kept until it is released, while the
 * letters are computed directly.
 */
#include "base/text/numbertext.h"

#include "base/text/charhelpers.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

namespace
{
using wbTextDetail::IsDecimalDigit;

// Reads "e", an optional sign and at least one digit at pos; on success
// stores the exponent (clamped far beyond any double's range).
bool ReadExponent(const wxString& text, size_t pos, long& exponent)
{
    // The position is a copy and the exponent is written only at the end, so a failed attempt
    // changes nothing for the caller.
    if (pos >= text.length() || (text[pos] != 'e' && text[pos] != 'E'))
        return false;
    ++pos;
    bool negative = false;
    if (pos < text.length() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos >= text.length() || !IsDecimalDigit(text[pos]))
        return false;
    // Digits after the limit are passed over without being added. The value stays at 999999 or
    // below and cannot overflow, yet is still far out of range for a double.
    long value = 0;
    for (; pos < text.length() && IsDecimalDigit(text[pos]); ++pos)
        if (value < 100000)
            value = value * 10 + (text[pos].GetValue() - '0');
    exponent = negative ? -value : value;
    return true;
}

struct wbRomanPair
{
    int value;
    const char* symbol;
};

// Empty until IntToRoman needs it and again after a call with -1; the next conversion then
// rebuilds it.
std::unique_ptr<std::vector<wbRomanPair>> g_romanTable;
}  // namespace

double StringToDouble(const wxString& input)
{
    // With one separator character left, the first and last can be found by a plain search.
    // "1.234,5" has head "1" and tail "5" and so reads as 1.5.
    const wxString text = DecimalCommaToPoint(input);
    const int firstPoint = text.Find('.');
    const int lastPoint = text.Find('.', true);
    const wxString head = firstPoint == wxNOT_FOUND ? text : text.Left(firstPoint);

    // The integer part: leading white space, an optional sign, digits.
    size_t pos = 0;
    while (pos < head.length() && std::iswspace(static_cast<wint_t>(head[pos].GetValue())))
        ++pos;
    bool negative = false;
    if (pos < head.length() && (head[pos] == '+' || head[pos] == '-'))
        negative = head[pos++] == '-';
    std::string digits;
    for (; pos < head.length() && IsDecimalDigit(head[pos]); ++pos)
        digits += static_cast<char>(head[pos].GetValue());
    const bool hasIntegerDigits = !digits.empty();
    // A text such as ".5" still needs a digit before the point in the rebuilt number. The flag
    // above remembers that none was there, so "e5" alone is not read as an exponent.
    if (!hasIntegerDigits)
        digits = "0";
    negative = negative || text.StartsWith("-");

    long exponent = 0;
    std::string fraction;
    if (lastPoint == wxNOT_FOUND)
    {
        if (hasIntegerDigits)
            ReadExponent(head, pos, exponent);
    }
    else
    {
        // Every digit after the last separator belongs to the fraction, up to
        // an exponent that follows a digit or the separator itself.
        const wxString tail = text.Mid(lastPoint + 1);
        // Other characters are skipped, not treated as the end: "1.2x3" collects the fraction
        // "23". In "1.e5" the exponent directly follows the separator and is accepted.
        for (size_t i = 0; i < tail.length(); ++i)
        {
            if (IsDecimalDigit(tail[i]))
                fraction += static_cast<char>(tail[i].GetValue());
            else if ((i == 0 || IsDecimalDigit(tail[i - 1])) && ReadExponent(tail, i, exponent))
                break;
        }
    }

    // The sign is kept out of this text and applied to the result at the end, because from_chars
    // takes no leading plus.
    std::string number = digits + "." + (fraction.empty() ? "0" : fraction) + "e" +
                         std::to_string(exponent);
    double value = 0;
    const std::from_chars_result r =
        std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value untouched when the number does not fit, so the result is chosen
    // here: "1e400" gives HUGE_VAL and "1e-400" gives 0.
    if (r.ec == std::errc::result_out_of_range)
        value = exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

wxString DecimalCommaToPoint(const wxString& text)
{
    wxString result(text);
    result.Replace(",", ".");
    return result;
}

wxString IntToRoman(int number)
{
    if (number == -1)
    {
        g_romanTable.reset();
        return wxString();
    }
    if (number <= 0)
        return "0";
    // The order must stay descending, with the subtractive pairs in their places, because the loop
    // below takes the largest value that fits. 1994 is reduced by 1000, 900, 90 and 4, giving
    // "MCMXCIV".
    if (!g_romanTable)
        g_romanTable.reset(new std::vector<wbRomanPair>{
            {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
            {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}});
    wxString result;
    for (const wbRomanPair& pair : *g_romanTable)
    {
        while (number >= pair.value)
        {
            result += pair.symbol;
            number -= pair.value;
        }
    }
    return result;
}

wxString IntToLetters(int number, bool upperCase)
{
    if (number <= 0)
        return wxString();
    // The remainder picks the letter and the rounded-up quotient its repeat count. For 28, 27 % 26
    // = 1 gives "b" and 53 / 26 = 2 gives "bb".
    const wxUniChar letter((upperCase ? 'A' : 'a') + (number - 1) % 26);
    return wxString(letter, (number + 25) / 26);
}
