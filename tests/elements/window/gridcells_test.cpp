// Counts, cells and proportions a stranger's file gives that the toolkit's
// sizers cannot lay out: a grid of -1 rows or of more columns than an int
// multiplies, grid bag items before the first cell, under one cell wide or
// on cells an earlier item takes, a proportion below 0 beside one that makes
// their sum 0. The import reads them as the loader reads them where the
// loader can, tells the rest, and the generated program lays the dialog out
// without an assertion or a fault.
#include <gtest/gtest.h>

#include <string>

#include "codegen/xrcimport.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
const char* const kCellsResource =
    "<?xml version=\"1.0\"?><resource><object class=\"wxDialog\" name=\"ID_CELLS\">"
    "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>"
    "<object class=\"sizeritem\"><object class=\"wxGridSizer\"><rows>-1</rows><cols>2</cols>"
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_A\"><label>A</label></object></object>"
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_B\"><label>B</label></object></object>"
    "</object></object>"
    "<object class=\"sizeritem\"><object class=\"wxFlexGridSizer\"><cols>2147483647</cols>"
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_C\"><label>C</label></object></object>"
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_D\"><label>D</label></object></object>"
    "</object></object>"
    "<object class=\"sizeritem\"><object class=\"wxGridBagSizer\">"
    "<object class=\"sizeritem\"><cellpos>-1,-1</cellpos><object class=\"wxStaticText\" name=\"ID_BEFORE\">"
    "<label>Before</label></object></object>"
    "<object class=\"sizeritem\"><cellpos>0,0</cellpos><cellspan>2,2</cellspan><object class=\"wxStaticText\" "
    "name=\"ID_TAKEN\"><label>Taken</label></object></object>"
    "<object class=\"sizeritem\"><cellpos>3,3</cellpos><cellspan>0,0</cellspan><object class=\"wxStaticText\" "
    "name=\"ID_NARROW\"><label>Narrow</label></object></object>"
    "</object></object>"
    "<object class=\"sizeritem\"><object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient>"
    "<object class=\"sizeritem\"><option>-1</option><object class=\"wxStaticText\" name=\"ID_SHRINKS\">"
    "<label>Shrinks</label></object></object>"
    "<object class=\"sizeritem\"><option>1</option><object class=\"wxStaticText\" name=\"ID_GROWS\">"
    "<label>Grows</label></object></object>"
    "</object></object>"
    "</object></object></resource>";

const char* const kCellsProgram = R"(#include <wx/wx.h>
#include <wx/gbsizer.h>
#include <cstdio>
#include "dialog.h"

static int assertions = 0;

bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        ++assertions;
        std::printf("assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                    (const char*) condition.utf8_str(), (const char*) message.utf8_str());
    });
    wxDialog* dialog = new @CLASS@(nullptr);
    dialog->SetSize(400, 300);
    dialog->Layout();
    wxWindow* taken = dialog->FindWindow("ID_TAKEN");
    std::printf("laid out, taken %s\n", taken && taken->GetContainingSizer() ? "in the bag" : "left out");
    std::printf("assertions=%d\n", assertions);
    dialog->Destroy();
    return false;
}
)";
}  // namespace

class GridCellsTest : public DesignProjectTest
{
};

TEST_F(GridCellsTest, CountsAndCellsNoSizerTakesAreReadAsTheLoaderReadsThemOrToldAndTheCodeLaysThemOut)
{
    const wxString path = m_dir.File(wxT("cells.xrc"));
    ASSERT_TRUE(WriteBytes(path, kCellsResource));
    pmProject* project = MakeProject(wxT("cells.fwp"));
    LogCapture log;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    ASSERT_NE(FirstTopLevel(project), nullptr);
    wbProxy* dialog = FirstTopLevel(project)->GetElement();
    ASSERT_NE(dialog, nullptr);

    // What the loader reads: the first cell, a span of one.
    const struct
    {
        const wxChar* idName;
        const wxChar* property;
        long value;
    } read[] = {
        {wxT("ID_BEFORE"), wbPROP_GRID_X, 0}, {wxT("ID_BEFORE"), wbPROP_GRID_Y, 0},
        {wxT("ID_NARROW"), wbPROP_SPAN_X, 1}, {wxT("ID_NARROW"), wbPROP_SPAN_Y, 1},
        {wxT("ID_SHRINKS"), wbPROP_STRETCH_FACTOR, 0},
    };
    for (const auto& r : read)
    {
        wbProxy* element = dialog->FindProxyByIdName(r.idName);
        ASSERT_NE(element, nullptr) << r.idName;
        EXPECT_EQ(element->GetPropertyLong(r.property), r.value) << r.idName << " " << r.property;
    }
    // What it cannot lay out is told, naming the object and its line.
    wxString warnings;
    for (const wxString& message : log.Messages(wxLOG_Warning))
        warnings += message + wxT("\n");
    for (const wxChar* told : {wxT("The <rows> of the object without a name (class wxGridSizer) on line 1 gives -1"),
                               wxT("The <cols> of the object without a name (class wxFlexGridSizer) on line 1 gives 2147483647"),
                               wxT("The <option> of the sizer item of the object ID_SHRINKS (class wxStaticText)")})
        EXPECT_TRUE(warnings.Contains(told)) << told << "\n" << warnings;

    // The code lays it all out; the item on taken cells stays out of the
    // bag, as the loader leaves it.
    dialog->SetPropertyString(wbPROP_CLASS, wxT("CellsDialog"));
    int counter = 1;
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    std::string main = kCellsProgram;
    main.replace(main.find("@CLASS@"), 7, "CellsDialog");
    std::vector<SourceFile> files = GeneratedDialogProgram(dialog, main);
    files.push_back(TestProgramMain());
    const CompileRunResult result = CompileAndRun(files, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    EXPECT_NE(result.run.output.find("laid out, taken left out\nassertions=0\n"), std::string::npos)
        << result.run.output;
}
