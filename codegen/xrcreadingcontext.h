// What the reading of one XRC file carries from reader to reader: the rules
// its texts are read by, which the file's version sets, and the record of
// the tags the readers looked for, from which an import keeps the tags no
// reader took. The importer holds one for the file it reads and hands it to
// every reader of values (its own, the sizes' and lengths' in wbXRCUnits,
// the readers of the element kinds); nothing of one file's reading is left
// for the next.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <set>

#include "codegen/xrcnodes.h"

class wxXmlNode;

class wbXRCReadingContext
{
public:
    // The tags the readers looked for, by the node they looked in.
    typedef std::map<const wxXmlNode*, std::set<wxString>> TagsAsked;

    // The texts of a file of the version (its root's "version" attribute)
    // are read by that version's rules from now on.
    void SetFileVersion(const wxString& version) { m_textRules = wbXRCTextRulesOfVersion(version); }
    wbXRCTextRules GetTextRules() const { return m_textRules; }
    // While a record is set, FindParamNode (through which every value
    // reader goes) adds to it; the previous record is answered.
    TagsAsked* RecordTagsAsked(TagsAsked* record);

    // The first child tag of that name whose "platform" attribute, if any,
    // names the platform the program runs on.
    wxXmlNode* FindParamNode(wxXmlNode* node, const wxString& tag);
    // The same tag without noting that a reader asked for it: a reader that
    // leaves a tag to be kept as it came (see wbXRCImporter::ReadAndKeepTags)
    // looks at it so.
    static wxXmlNode* FindUnaskedParamNode(wxXmlNode* node, const wxString& tag);
    static wxString GetNodeContent(const wxXmlNode* node);
    wxString GetParamValue(wxXmlNode* node, const wxString& tag);
    // The tag's value with the XRC text escapes undone by the file's rules
    // (wbUnescapeXRCText), as the file gives it.
    wxString GetText(wxXmlNode* node, const wxString& tag);
    long GetLong(wxXmlNode* node, const wxString& tag, long defaultValue = 0);
    float GetFloat(wxXmlNode* node, const wxString& tag, float defaultValue = 0);
    bool GetBool(wxXmlNode* node, const wxString& tag, bool defaultValue = false);
    // The texts of the item tags of the tag's list, empty ones too (the
    // loader's list holds them); false without the tag.
    bool CollectParamItems(wxXmlNode* node, const wxString& tag, const wxString& itemTag, wxArrayString& items);
    // The same texts as a "Strings" value (JoinStringListItems).
    bool JoinParamItems(wxXmlNode* node, wxString& output, const wxString& tag, const wxString& itemTag);

private:
    wbXRCTextRules m_textRules = wbXRCTextRules::Current;
    TagsAsked* m_tagsAsked = nullptr;
};
