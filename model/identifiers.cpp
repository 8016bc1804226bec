/*
 * Keeps one process-wide table of identifier names and values, and a separate list of class names.
 * Lookups fill the table with the stock identifiers on first use, tracked by a flag and not by
 * whether the table is empty. AddGlobalId appends to the same table, so InitGlobalIdTable has to
 * run before symbols are added if the stock names are to be there as well. The class list has no
 * such first-use filling and stays empty until InitPredeclaredClassNames is called.
 */
#include "model/identifiers.h"

#include <vector>

namespace
{
struct IdTable
{
    // Parallel to values: the name at index i has the value at index i, so both must be added to
    // and cleared together.
    wxArrayString names;
    std::vector<int> values;
};

IdTable& Table()
{
    // Built on the first call, so the table can be used even while other global objects are being
    // constructed.
    static IdTable table;
    return table;
}

wxArrayString& Predeclared()
{
    static wxArrayString names;
    return names;
}

struct StandardId
{
    const wxChar* name;
    int value;
};

// The toolkit's stock identifiers, in the order they are offered.
const StandardId kStandardIds[] = {
    {wxT("wxID_OPEN"), 5000}, {wxT("wxID_CLOSE"), 5001}, {wxT("wxID_NEW"), 5002},
    {wxT("wxID_SAVE"), 5003}, {wxT("wxID_SAVEAS"), 5004}, {wxT("wxID_REVERT"), 5005},
    {wxT("wxID_EXIT"), 5006}, {wxT("wxID_UNDO"), 5007}, {wxT("wxID_REDO"), 5008},
    {wxT("wxID_HELP"), 5009}, {wxT("wxID_PRINT"), 5010}, {wxT("wxID_PRINT_SETUP"), 5011},
    {wxT("wxID_PREVIEW"), 5013}, {wxT("wxID_ABOUT"), 5014}, {wxT("wxID_HELP_CONTENTS"), 5015},
    {wxT("wxID_HELP_COMMANDS"), 5018}, {wxT("wxID_HELP_PROCEDURES"), 5019},
    {wxT("wxID_HELP_CONTEXT"), 5020}, {wxT("wxID_CLOSE_ALL"), 5021}, {wxT("wxID_CUT"), 5031},
    {wxT("wxID_COPY"), 5032}, {wxT("wxID_PASTE"), 5033}, {wxT("wxID_CLEAR"), 5034},
    {wxT("wxID_FIND"), 5035}, {wxT("wxID_DUPLICATE"), 5036}, {wxT("wxID_SELECTALL"), 5037},
    {wxT("wxID_OK"), 5100}, {wxT("wxID_CANCEL"), 5101}, {wxT("wxID_APPLY"), 5102},
    {wxT("wxID_YES"), 5103}, {wxT("wxID_NO"), 5104}, {wxT("wxID_STATIC"), 5105},
    {wxT("wxID_FORWARD"), 5106}, {wxT("wxID_BACKWARD"), 5107}, {wxT("wxID_DEFAULT"), 5108},
    {wxT("wxID_MORE"), 5109}, {wxT("wxID_SETUP"), 5110}, {wxT("wxID_RESET"), 5111},
    {wxT("wxID_CONTEXT_HELP"), 5112}, {wxT("wxID_YESTOALL"), 5113}, {wxT("wxID_NOTOALL"), 5114},
    {wxT("wxID_ABORT"), 5115}, {wxT("wxID_RETRY"), 5116}, {wxT("wxID_IGNORE"), 5117},
    {wxT("wxID_ANY"), -1}, {wxT("wxID_PREFERENCES"), 5022}, {wxT("wxID_DELETE"), 5038},
    {wxT("wxID_REPLACE"), 5039}, {wxT("wxID_REPLACE_ALL"), 5040}, {wxT("wxID_PROPERTIES"), 5041},
    {wxT("wxID_ADD"), 5118}, {wxT("wxID_REMOVE"), 5119}, {wxT("wxID_UP"), 5120},
    {wxT("wxID_DOWN"), 5121}, {wxT("wxID_HOME"), 5122}, {wxT("wxID_REFRESH"), 5123},
    {wxT("wxID_STOP"), 5124}, {wxT("wxID_INDEX"), 5125}, {wxT("wxID_BOLD"), 5126},
    {wxT("wxID_ITALIC"), 5127}, {wxT("wxID_JUSTIFY_CENTER"), 5128},
    {wxT("wxID_JUSTIFY_FILL"), 5129}, {wxT("wxID_JUSTIFY_RIGHT"), 5130},
    {wxT("wxID_JUSTIFY_LEFT"), 5131}, {wxT("wxID_UNDERLINE"), 5132}, {wxT("wxID_INDENT"), 5133},
    {wxT("wxID_UNINDENT"), 5134}, {wxT("wxID_ZOOM_100"), 5135}, {wxT("wxID_ZOOM_FIT"), 5136},
    {wxT("wxID_ZOOM_IN"), 5137}, {wxT("wxID_ZOOM_OUT"), 5138}, {wxT("wxID_UNDELETE"), 5139},
    {wxT("wxID_REVERT_TO_SAVED"), 5140},
};

const wxChar* const kPredeclaredClasses[] = {
    wxT("wxButton"), wxT("wxBitmapButton"), wxT("wxCheckBox"), wxT("wxChoice"),
    wxT("wxComboBox"), wxT("wxGauge"), wxT("wxListBox"), wxT("wxRadioBox"),
    wxT("wxRadioButton"), wxT("wxSlider"), wxT("wxTextCtrl"), wxT("wxScrollBar"),
    wxT("wxToolBar"), wxT("wxStaticBox"), wxT("wxStaticText"), wxT("wxStaticBitmap"),
    wxT("wxCheckListBox"), wxT("wxGenericDirDialog"), wxT("wxPanel"), wxT("wxScrolledWindow"),
    wxT("wxDialog"),
};

// The table is filled on first use so that elements made before the design
// module starts (in tests and batch runs) still see the standard names.
bool& Initialised()
{
    static bool initialised = false;
    return initialised;
}

void EnsureTable()
{
    // The flag decides, so a table emptied by ClearGlobalIdTables after use is not refilled here;
    // that takes a call of InitGlobalIdTable.
    if (!Initialised())
        InitGlobalIdTable();
}
}  // namespace

// Starts from an empty table, so symbols added earlier are lost and must be added again
// afterwards.
void InitGlobalIdTable()
{
    Initialised() = true;
    Table().names.clear();
    Table().values.clear();
    for (const StandardId& id : kStandardIds)
        AddGlobalId(id.name, id.value);
}

void AddGlobalId(const wxString& name, int value)
{
    // Without this, the next lookup would run InitGlobalIdTable and wipe the entry just added.
    Initialised() = true;
    Table().names.Add(name);
    Table().values.push_back(value);
}

// Returns the live array, not a copy: later additions and clearing show through the reference.
const wxArrayString& GetGlobalIdNames()
{
    EnsureTable();
    return Table().names;
}

int GetGlobalIdValue(const wxString& name)
{
    EnsureTable();
    // A case-sensitive search from the front, so the earliest duplicate wins: a later wxID_OPEN
    // added with value 7 still reads as 5000.
    int i = Table().names.Index(name, true);
    return i == wxNOT_FOUND ? -1 : Table().values[i];
}

bool IsGlobalId(const wxString& name)
{
    EnsureTable();
    // Tests the position and not the value, because wxID_ANY is present with the value -1 that
    // GetGlobalIdValue also returns for an absent name.
    return Table().names.Index(name, true) != wxNOT_FOUND;
}

// Leaves the flag as it is. Once the table has been filled, lookups after this find nothing until
// it is filled again.
void ClearGlobalIdTables()
{
    Table().names.clear();
    Table().values.clear();
    Predeclared().clear();
}

void InitPredeclaredClassNames()
{
    // Appends without clearing, so a second call needs ClearGlobalIdTables before it or each name
    // is listed twice.
    for (const wxChar* name : kPredeclaredClasses)
        Predeclared().Add(name);
}

const wxArrayString& GetPredeclaredClassNames()
{
    return Predeclared();
}

wxString MakeSymbolName(const wxString& name)
{
    // Only the case changes: MyFrame gives SYMBOL_MYFRAME, and characters not allowed in a C++
    // name are kept.
    return wxT("SYMBOL_") + name.Upper();
}
