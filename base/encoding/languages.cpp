/*
 * Copies a constant table of languages into three parallel arrays and answers look-ups from those
 * arrays. FillLanguageTable has to run first: until then, and again after ClearLanguageTable, the
 * count is 0, the lists are empty and the searches return -1. A row number is the link between the
 * functions, since the same index in each array describes the same language. A caller can
 * therefore turn a display name into a row and the row into an identifier, or go straight from a
 * name or tag to the identifier. The default identifier is a constant and needs no filled table.
 */
#include "base/encoding/languages.h"

namespace
{
// One line of the constant table. The initialisers below are positional, so the members must stay
// in the order name, tag, identifier. The pointers refer to string literals, which live as long as
// the program, so nothing here is freed.
struct LanguageRow
{
    // Compared character for character in look-ups, so the punctuation and spacing of each entry
    // are part of the key.
    const wxChar* displayName;
    // Language part first, then a hyphen and the region, sometimes followed by a script as in
    // "az-AZ-Latn". The prefix search in GetLanguageIdFromName relies on that first hyphen.
    const wxChar* tag;
    // A Windows identifier holds the primary language in its low ten bits and the sublanguage
    // above them. German is 7, so "de-DE" is 1 * 1024 + 7 = 1031 and "de-CH" is 2 * 1024 + 7 =
    // 2055.
    int id;
};

// The order matters: every look-up returns the first match.
const LanguageRow kLanguages[] = {
    {wxT("System Default Language"), wxT(""), 2048},
    {wxT("Afrikaans (South Africa)"), wxT("af-ZA"), 1078},
    {wxT("Albanian (Albania)"), wxT("sq-AL"), 1052},
    {wxT("Alsatian (France)"), wxT("gsw-FR"), 1156},
    {wxT("Amharic (Ethiopia)"), wxT("am-ET"), 1118},
    {wxT("Arabic (Saudi Arabia)"), wxT("ar-SA"), 1025},
    {wxT("Arabic (Iraq)"), wxT("ar-IQ"), 2049},
    {wxT("Arabic (Egypt)"), wxT("ar-EG"), 3073},
    {wxT("Arabic (Libya)"), wxT("ar-LY"), 4097},
    {wxT("Arabic (Algeria)"), wxT("ar-DZ"), 5121},
    {wxT("Arabic (Morocco)"), wxT("ar-MA"), 6145},
    {wxT("Arabic (Tunisia)"), wxT("ar-TN"), 7169},
    {wxT("Arabic (Oman)"), wxT("ar-OM"), 8193},
    {wxT("Arabic (Yemen)"), wxT("ar-YE"), 9217},
    {wxT("Arabic (Syria)"), wxT("ar-SY"), 10241},
    {wxT("Arabic (Jordan)"), wxT("ar-JO"), 11265},
    {wxT("Arabic (Lebanon)"), wxT("ar-LB"), 12289},
    {wxT("Arabic (Kuwait)"), wxT("ar-KW"), 13313},
    {wxT("Arabic (U.A.E.)"), wxT("ar-AE"), 14337},
    {wxT("Arabic (Bahrain)"), wxT("ar-BH"), 15361},
    {wxT("Arabic (Qatar)"), wxT("ar-QA"), 16385},
    {wxT("Armenian (Armenia)"), wxT("hy-AM"), 1067},
    {wxT("Assamese (India)"), wxT("as-IN"), 1101},
    {wxT("Azeri (Latin)"), wxT("az-AZ-Latn"), 1068},
    {wxT("Azeri (Cyrillic)"), wxT("az-AZ-Cyrl"), 2092},
    {wxT("Bashkir(Russia)"), wxT("ba-RU"), 1133},
    {wxT("Basque"), wxT("eu-ES"), 1069},
    {wxT("Belarusian (Belarus)"), wxT("be-BY"), 1059},
    {wxT("Bengali (India)"), wxT("bn-IN"), 1093},
    {wxT("Bosnian (Bosnia and Herzegovina, Cyrillic)"), wxT("bs-BA-Cyrl"), 8218},
    {wxT("Bosnian (Bosnia and Herzegovina, Latin)"), wxT("bs-BA-Latn"), 5146},
    {wxT("Breton (France)"), wxT("br-FR"), 1150},
    {wxT("Bulgarian (Bulgaria)"), wxT("bg-BG"), 1026},
    {wxT("Catalan"), wxT("ca-ES"), 1027},
    {wxT("Chinese (Simplified)"), wxT("zh-CHS"), 4},
    {wxT("Chinese (Taiwan)"), wxT("zh-TW"), 1028},
    {wxT("Chinese (PRC)"), wxT("zh-CN"), 2052},
    {wxT("Chinese (Hong Kong SAR, PRC)"), wxT("zh-HK"), 3076},
    {wxT("Chinese (Singapore)"), wxT("zh-SG"), 4100},
    {wxT("Chinese (Macao SAR)"), wxT("zh-MO"), 5124},
    {wxT("Chinese (Traditional)"), wxT("zh-CHT"), 31748},
    {wxT("Corsican (France)."), wxT("co-FR"), 1155},
    {wxT("Croatian (Croatia)"), wxT("hr-HR"), 1050},
    {wxT("Croatian (Bosnia and Herzegovina, Latin)"), wxT("hr-BA"), 4122},
    {wxT("Czech (Czech Republic)"), wxT("cs-CZ"), 1029},
    {wxT("Danish (Denmark)"), wxT("da-DK"), 1030},
    {wxT("Dari (Afghanistan)"), wxT("gbz-AF"), 1164},
    {wxT("Divehi (Maldives)"), wxT("div-MV"), 1125},
    {wxT("Dutch (Netherlands)"), wxT("nl-NL"), 1043},
    {wxT("Dutch (Belgium)"), wxT("nl-BE"), 2067},
    {wxT("English (United States)"), wxT("en-US"), 1033},
    {wxT("English (United Kingdom)"), wxT("en-GB"), 2057},
    {wxT("English (Australia)"), wxT("en-AU"), 3081},
    {wxT("English (Canada)"), wxT("en-CA"), 4105},
    {wxT("English (New Zealand)"), wxT("en-NZ"), 5129},
    {wxT("English (Ireland)"), wxT("en-IE"), 6153},
    {wxT("English (South Africa)"), wxT("en-ZA"), 7177},
    {wxT("English (Jamaica)"), wxT("en-JA"), 8201},
    {wxT("English (Caribbean)"), wxT("en-CB"), 9225},
    {wxT("English (Belize)"), wxT("en-BZ"), 10249},
    {wxT("English (Trinidad)"), wxT("en-TT"), 11273},
    {wxT("English (Zimbabwe)"), wxT("en-ZW"), 12297},
    {wxT("English (Philippines)"), wxT("en-PH"), 13321},
    {wxT("English (India)"), wxT("en-IN"), 16393},
    {wxT("English (Malaysia)"), wxT("en-MY"), 17417},
    {wxT("English (Singapore)"), wxT("en-SG"), 18441},
    {wxT("Estonian (Estonia)"), wxT("et-EE"), 1061},
    {wxT("Faeroese (Faero Islands)"), wxT("fo-FO"), 1080},
    {wxT("Filipino (Philippines)"), wxT("fil-PH"), 1124},
    {wxT("Finnish"), wxT("fi-FI"), 1035},
    {wxT("French (France)"), wxT("fr-FR"), 1036},
    {wxT("French (Belgium)"), wxT("fr-BE"), 2060},
    {wxT("French (Canada)"), wxT("fr-CA"), 3084},
    {wxT("French (Switzerland)"), wxT("fr-CH"), 4108},
    {wxT("French (Luxembourg)"), wxT("fr-LU"), 5132},
    {wxT("French (Monaco)"), wxT("fr-MC"), 6156},
    {wxT("Frisian (Netherlands)"), wxT("fy-NL"), 1122},
    {wxT("Galician"), wxT("gl-ES"), 1110},
    {wxT("Georgian"), wxT("ka-GE"), 1079},
    {wxT("German (Germany)"), wxT("de-DE"), 1031},
    {wxT("German (Switzerland)"), wxT("de-CH"), 2055},
    {wxT("German (Austria)"), wxT("de-AT"), 3079},
    {wxT("German (Luxembourg)"), wxT("de-LU"), 4103},
    {wxT("German (Liechtenstein)"), wxT("de-LI"), 5127},
    {wxT("Greek"), wxT("el-GR"), 1032},
    {wxT("Greenlandic (Greenland)"), wxT("kl-GL"), 1135},
    {wxT("Gujarati"), wxT("gu-IN"), 1095},
    {wxT("Hausa (Nigeria)"), wxT("ha-NG-Latn"), 1128},
    {wxT("Hebrew (Israel)"), wxT("he-IL"), 1037},
    {wxT("Hindi (India)"), wxT("hi-IN"), 1081},
    {wxT("Hungarian (Hungary)"), wxT("hu-HU"), 1038},
    {wxT("Icelandic (Iceland)"), wxT("is-IS"), 1039},
    {wxT("Indonesian"), wxT("id-ID"), 1057},
    {wxT("Inuktitut (Canada, Syllabics)"), wxT("iu-CA-Cans"), 1117},
    {wxT("Inuktitut (Canada, Latin)"), wxT("iu-CA-Latn"), 2141},
    {wxT("Irish (Ireland)"), wxT("ga-IE"), 2108},
    {wxT("isiXhosa/Xhosa (South Africa)"), wxT("xh-ZA"), 1076},
    {wxT("isiZulu/Zulu (South Africa)"), wxT("zu-ZA"), 1077},
    {wxT("Italian (Italy)"), wxT("it-IT"), 1040},
    {wxT("Italian (Switzerland)"), wxT("it-CH"), 2064},
    {wxT("Japanese (Japan)"), wxT("ja-JP"), 1041},
    {wxT("Kannada"), wxT("kn-IN"), 1099},
    {wxT("Kazakh (Kazakhstan)"), wxT("kk-KZ"), 1087},
    {wxT("Khmer (Cambodia)"), wxT("kh-KH"), 1107},
    {wxT("K'iche (Guatemala)"), wxT("qut-GT"), 1158},
    {wxT("Kinyarwanda (Rwanda)"), wxT("rw-RW"), 1159},
    {wxT("Konkani"), wxT("kok-IN"), 1111},
    {wxT("Korean (Korea)"), wxT("ko-KR"), 1042},
    {wxT("Korean (Johab)"), wxT(""), 2066},
    {wxT("Kyrgyz (Kyrgyzstan)"), wxT("ky-KG"), 1088},
    {wxT("Lao (Lao P.D.R.)"), wxT("lo-LA"), 1108},
    {wxT("Latvian (Latvia)"), wxT("lv-LV"), 1062},
    {wxT("Lithuanian (Lithuania)"), wxT("lt-LT"), 1063},
    {wxT("Lithuanian (Classic)"), wxT(""), 2087},
    {wxT("Lower Sorbian (Germany)"), wxT("wee-DE"), 2094},
    {wxT("Luxembourgish (Luxembourg)"), wxT("lb-LU"), 1134},
    {wxT("Macedonian (FYROM)"), wxT("mk-MK"), 1071},
    {wxT("Malay (Malaysia)"), wxT("ms-MY"), 1086},
    {wxT("Malay (Brunei Darussalam)"), wxT("ms-BN"), 2110},
    {wxT("Malayalam (India)"), wxT("ml-IN"), 1100},
    {wxT("Maltese (Malta)"), wxT("mt-MT"), 1082},
    {wxT("Maori (New Zealand)"), wxT("mi-NZ"), 1153},
    {wxT("Mapudungun (Chile)"), wxT("arn-CL"), 1146},
    {wxT("Marathi (India)"), wxT("mr-IN"), 1102},
    {wxT("Mohawk (Canada)"), wxT("moh-CA"), 1148},
    {wxT("Mongolian (Mongolia)"), wxT("mn-MN"), 1104},
    {wxT("Mongolian (PRC)"), wxT("mn-CN"), 2128},
    {wxT("Nepali (Nepal)"), wxT("ne-NP"), 1121},
    {wxT("Norwegian (Bokmal)"), wxT("nb-NO"), 1044},
    {wxT("Norwegian (Nynorsk)"), wxT("nn-NO"), 2068},
    {wxT("Occitan (France)"), wxT("oc-FR"), 1154},
    {wxT("Oriya (India)"), wxT("or-IN"), 1096},
    {wxT("Pashto (Afghanistan)"), wxT("ps-AF"), 1123},
    {wxT("Persian (Iran)"), wxT("fa-IR"), 1065},
    {wxT("Polish (Poland)"), wxT("pl-PL"), 1045},
    {wxT("Portuguese (Brazil)"), wxT("pt-BR"), 1046},
    {wxT("Portuguese (Portugal)"), wxT("pt-PT"), 2070},
    {wxT("Punjabi (India)"), wxT("pa-IN"), 1094},
    {wxT("Quechua (Bolivia)"), wxT("quz-BO"), 1131},
    {wxT("Quechua (Ecuador)"), wxT("quz-EC"), 2155},
    {wxT("Quechua (Peru)"), wxT("quz-PE"), 3179},
    {wxT("Romanian (Romania)"), wxT("ro-RO"), 1048},
    {wxT("Romansh"), wxT("rm-CH"), 1047},
    {wxT("Russian (Russia)"), wxT("ru-RU"), 1049},
    {wxT("Sami (Inari, Finland)"), wxT("smn-FI"), 9275},
    {wxT("Sami (Lule, Norway)"), wxT("smj-NO"), 4155},
    {wxT("Sami (Lule, Sweden)"), wxT("smj-SE"), 5179},
    {wxT("Sami (Northern, Norway)"), wxT("se-NO"), 1083},
    {wxT("Sami (Northern, Sweden)"), wxT("se-SE"), 2107},
    {wxT("Sami (Northern, Finland)"), wxT("se-FI"), 3131},
    {wxT("Sami (Skolt, Finland)"), wxT("sms-FI"), 8251},
    {wxT("Sami (Southern, Norway)"), wxT("sma-NO"), 6203},
    {wxT("Sami (Southern, Sweden)"), wxT("sma-SE"), 7227},
    {wxT("Sanskrit (india)"), wxT("sa-IN"), 1103},
    {wxT("Serbian (Serbia and Montenegro, Cyrillic)"), wxT("sr-SP-Cyrl"), 3098},
    {wxT("Serbian (Bosnia, and Herzegovina, Cyrillic)"), wxT("sr-BA-Cyrl"), 7194},
    {wxT("Serbian (Serbia and Montenegro, Latin)"), wxT("sr-SP-Latn"), 2074},
    {wxT("Serbian (Bosnia, and Herzegovina, Latin)"), wxT("sr-BA-Latn"), 6170},
    {wxT("Sesotho sa Leboa/Northern Sotho (South Africa)"), wxT("ns-ZA"), 1132},
    {wxT("Setswana/Tswana (South Africa)"), wxT("tn-ZA"), 1074},
    {wxT("Sinhala (Sri Lanka)"), wxT("si-LK"), 1115},
    {wxT("Slovak (Slovakia)"), wxT("sk-SK"), 1051},
    {wxT("Slovenian (Slovenia)"), wxT("sl-SI"), 1060},
    {wxT("Spanish (Spain, Traditional Sort)"), wxT("es-ES-ts"), 1034},
    {wxT("Spanish (Mexico)"), wxT("es-MX"), 2058},
    {wxT("Spanish (Spain, Modern Sort)"), wxT("es-ES"), 3082},
    {wxT("Spanish (Guatemala)"), wxT("es-GT"), 4106},
    {wxT("Spanish (Costa Rica)"), wxT("es-CR"), 5130},
    {wxT("Spanish (Panama)"), wxT("es-PA"), 6154},
    {wxT("Spanish (Dominican Republic)"), wxT("es-DO"), 7178},
    {wxT("Spanish (Venezuela)"), wxT("es-VE"), 8202},
    {wxT("Spanish (Colombia)"), wxT("es-CO"), 9226},
    {wxT("Spanish (Peru)"), wxT("es-PE"), 10250},
    {wxT("Spanish (Argentina)"), wxT("es-AR"), 11274},
    {wxT("Spanish (Ecuador)"), wxT("es-EC"), 12298},
    {wxT("Spanish (Chile)"), wxT("es-CL"), 13322},
    {wxT("Spanish (Uruguay)"), wxT("es-UR"), 14346},
    {wxT("Spanish (Paraguay)"), wxT("es-PY"), 15370},
    {wxT("Spanish (Bolivia)"), wxT("es-BO"), 16394},
    {wxT("Spanish (El Salvador)"), wxT("es-SV"), 17418},
    {wxT("Spanish (Honduras)"), wxT("es-HN"), 18442},
    {wxT("Spanish (Nicaragua)"), wxT("es-NI"), 19466},
    {wxT("Spanish (Puerto Rico)"), wxT("es-PR"), 20490},
    {wxT("Spanish (United States)"), wxT("es-US"), 21514},
    {wxT("Swahili (Kenya)"), wxT("sw-KE"), 1089},
    {wxT("Swedish (Sweden)"), wxT("sv-SE"), 1053},
    {wxT("Swedish (Finland)"), wxT("sv-FI"), 2077},
    {wxT("Syriac (Syria)"), wxT("syr-SY"), 1114},
    {wxT("Tajik (Tajikistan)"), wxT("tg-TJ-Cyrl"), 1064},
    {wxT("Tamazight(Algeria, Latin)"), wxT("ber-DZ"), 2143},
    {wxT("Tamil"), wxT("ta-IN"), 1097},
    {wxT("Tatar (Russia)"), wxT("tt-RU"), 1092},
    {wxT("Telugu (India)"), wxT("te-IN"), 1098},
    {wxT("Thai (Thailand)"), wxT("th-TH"), 1054},
    {wxT("Tibetan (PRC)"), wxT("bo-CN"), 1105},
    {wxT("Tibetan (Bhutan)"), wxT("bo-BT"), 2129},
    {wxT("Turkish (Turkey)"), wxT("tr-TR"), 1055},
    {wxT("Turkmen (Turkmenistan)"), wxT("tk-TM"), 1090},
    {wxT("Uighur (PRC)"), wxT("ug-CN"), 1152},
    {wxT("Ukrainian (Ukraine)"), wxT("uk-UA"), 1058},
    {wxT("Upper Sorbian (Germany)"), wxT("wen-DE"), 1070},
    {wxT("Urdu (Pakistan)"), wxT("ur-PK"), 1056},
    {wxT("Urdu (India)"), wxT("ur-IN"), 2080},
    {wxT("Uzbek (Uzbekistan, Latin)"), wxT("uz-UZ-Latn"), 1091},
    {wxT("Uzbek (Uzbekistan, Cyrillic)"), wxT("uz-UZ-Cyrl"), 2115},
    {wxT("Vietnamese"), wxT("vi-VN"), 1066},
    {wxT("Welsh (United Kingdom)"), wxT("cy-GB"), 1106},
    {wxT("Wolof (Senegal)"), wxT("wo-SN"), 1160},
    {wxT("Yakut (Russia)"), wxT("sah-RU"), 1157},
    {wxT("Yi (PRC)"), wxT("ii-CN"), 1144},
    {wxT("Yoruba (Nigeria)"), wxT("yo-NG"), 1130},
};

// Row i here, in g_tags and in g_ids belongs to one language, so the three arrays must grow and
// shrink together. This one also serves as the sign that the table is filled.
wxArrayString g_displayNames;
// Searched twice by GetLanguageIdFromName, once for an equal tag and once for a bare language
// prefix.
wxArrayString g_tags;
// Holds the values handed to callers. Its index is the row number, not something derived from the
// identifier.
wxArrayInt g_ids;
}  // namespace

// Copies the constant rows in their written order, so row 0 is "System Default Language" and row 1
// is "Afrikaans (South Africa)". That order decides which entry a search meets first.
void FillLanguageTable()
{
    // A repeated call must change nothing. Without this test each call would append the whole
    // table again, and the count and the lists would show every language twice.
    if (!g_displayNames.empty())
        return;
    // Adding a language needs only a new line in kLanguages, as the loop takes its bounds from the
    // array.
    for (const LanguageRow& row : kLanguages)
    {
        // All three values are added in the same pass, which is what keeps the indexes aligned.
        g_displayNames.Add(row.displayName);
        g_tags.Add(row.tag);
        g_ids.Add(row.id);
    }
}

// Empties the arrays but leaves kLanguages alone, so a later FillLanguageTable can build the same
// table again. Row numbers obtained earlier must not be used while the table is empty.
void ClearLanguageTable()
{
    // This array has to be emptied along with the other two: if it kept its entries,
    // FillLanguageTable would take the table as filled and return early.
    g_displayNames.Clear();
    g_tags.Clear();
    g_ids.Clear();
}

// The upper bound for row numbers; valid rows run from 0 to one less than this.
size_t GetLanguageCount()
{
    // One array can speak for all three because they are filled and cleared together.
    return g_displayNames.size();
}

// Returns a copy in row order, so a caller may sort or edit its list without touching the table.
// After such a change, positions in that list are no longer row numbers for GetLanguageId.
wxArrayString GetLanguageDisplayNames()
{
    return g_displayNames;
}

// A copy as well; entry i belongs to the display name with the same index.
wxArrayString GetLanguageTags()
{
    return g_tags;
}

// A copy in the same row order, letting a caller pair identifiers with names without a call for
// each row.
wxArrayInt GetLanguageIds()
{
    return g_ids;
}

// Indexes the array directly, so the row must be in range. A result of -1 from one of the Find
// functions has to be sorted out before it is passed here.
int GetLanguageId(int row)
{
    return g_ids[row];
}

// The row found fits GetLanguageId: "Albanian (Albania)" is row 2, and row 2 gives 1052.
int FindLanguageDisplayName(const wxString& displayName)
{
    // The second argument asks for a case-sensitive comparison, so "finnish" does not find
    // "Finnish".
    return g_displayNames.Index(displayName, true);
}

// Scans from the first row and gives the position, not the identifier: 2048 is at row 0 and 1078
// at row 1. An identifier that is not in the table gives -1.
int FindLanguageId(int id)
{
    return g_ids.Index(id);
}

// Works in two passes: an exact match on name or tag, then a prefix match on tags for input
// without a hyphen. "Basque" and "eu-ES" both give 1069 in the first pass, while "eu" needs the
// second.
int GetLanguageIdFromName(const wxString& name)
{
    // The whole table is tried for an exact match before any prefix is considered, so a full name
    // or tag is never overruled by a looser match.
    for (size_t i = 0; i < g_displayNames.size(); ++i)
    {
        // Name and tag are tested row by row with case respected, so "DE-de" is not taken for
        // "de-DE".
        if (name == g_displayNames[i] || name == g_tags[i])
            return g_ids[i];
    }
    // Input with a hyphen already names a region, so it gets no fallback. An unlisted "de-XX" ends
    // at -1 instead of being answered with another German locale.
    if (name.Find(wxT('-')) == wxNOT_FOUND)
    {
        // The hyphen in the pattern makes the language part match as a whole. "sm" becomes "sm-*"
        // and finds nothing, where a plain "sm*" would have accepted "smn-FI".
        wxString pattern = name + wxT("-*");
        for (size_t i = 0; i < g_tags.size(); ++i)
        {
            // Table order picks the winner. "de" gives 1031 from "de-DE", "en" gives 1033 from
            // "en-US", and "es" gives 1034 because "es-ES-ts" stands before "es-ES".
            if (g_tags[i].Matches(pattern))
                return g_ids[i];
        }
    }
    // Cannot be mistaken for a result, since the identifiers in the table are all positive.
    return -1;
}

// Independent of the table's state and of its order. It differs from what the bare prefix "en"
// finds, which is 1033.
int GetDefaultLanguageId()
{
    // The number must keep a matching row in kLanguages, at present "en-GB", or FindLanguageId
    // would not find the default.
    return 2057;
}
