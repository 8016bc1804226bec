// XRC files of the forms hand-written resources take, each imported by a
// batch run and written back from the designs: the toolkit's loader must
// build from the file written back what it built from the file as the user
// wrote it (classes, names, orientations, grid rows and columns, labels,
// colours, menus), whatever order the resources come back in.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imagpng.h>

#include <string>

#include "support/testsupport.h"
#include "support/xrctree.h"

using namespace fwtest;

namespace
{
// Puts the XML declaration and the root element around the given objects, so what comes back is
// the text of one complete file. The objects are joined in as they stand, with nothing escaped or
// checked: a caller must pass whole, well-formed elements, and may pass several top-level
// resources one after another.
std::string Resource(const std::string& objects)
{
    // The menu labels in the rows below, such as "_File" and "Cu_t", mark their mnemonic with an
    // underscore, which is how the loader reads labels in a file of this version.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n" +
           objects + "</resource>\n";
}

// A sizer item holding the object.
std::string Item(const std::string& object, const std::string& flags = "wxALL", const std::string& border = "4")
{
    // The border is text and not a number so that a row can give it in dialog units: "3d" passes
    // through as <border>3d</border>. The object goes in last and may itself be a sizer holding
    // further items, which is how the rows nest their layouts.
    return "<object class=\"sizeritem\"><flag>" + flags + "</flag><border>" + border + "</border>" +
           object + "</object>\n";
}

// The extra text lands inside the element, after its label, so it has to be whole property
// elements: "<fg>yellow</fg><bg>#0000FF</bg>" gives the text two colours. Left empty, the control
// has only its label.
std::string Text(const std::string& name, const std::string& label, const std::string& extra = std::string())
{
    // Name and label are not escaped either: an ampersand or an angle bracket in them must come
    // already written as an entity.
    return "<object class=\"wxStaticText\" name=\"" + name + "\"><label>" + label + "</label>" + extra +
           "</object>";
}

// The resources written into the folder as "forms.xrc", beside the picture
// they name ("dot.png").
wxString WriteBesidePicture(const TempDir& folder, const std::string& text)
{
    // The image handlers are one list for the whole process and this function runs once for each
    // row, so the handler is added only when none is there yet. The list takes ownership of the
    // new handler. Without it, SaveFile could not write a PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage dot(4, 4);
    // The rectangle covers all 4 x 4 pixels, so no pixel is left at the value the image was
    // created with.
    dot.SetRGB(wxRect(0, 0, 4, 4), 200, 0, 0);
    // EXPECT and not ASSERT, here and below: a fatal assertion returns without a value, which does
    // not compile in a function returning a string. A failed write therefore marks the test as
    // failed but still hands back the path.
    EXPECT_TRUE(dot.SaveFile(folder.File(wxT("dot.png")), wxBITMAP_TYPE_PNG));
    // The rows name the picture as plain "dot.png", a relative name, so the resource has to lie in
    // the same folder as the picture.
    const wxString path = folder.File(wxT("forms.xrc"));
    EXPECT_TRUE(WriteBytes(path, text));
    return path;
}

std::string Button(const std::string& name, const std::string& label)
{
    return "<object class=\"wxButton\" name=\"" + name + "\"><label>" + label + "</label></object>";
}
}  // namespace

// Runs each row through the same steps: write the file, import it and write it back, then compare
// the two descriptions of its windows. A new form to cover needs only a new row. The ASSERT checks
// in the loop end the whole test, so rows after such a failure are not run, while a plain
// difference in the windows lets the next row go on.
TEST(XRCLoaderFidelity, ImportedFilesBuildTheSameWindows)
{
    // Nine sizer items for the grid given three rows and no columns, which therefore comes out as
    // 3 x 3. Each is a reference to ID_CELL with its label replaced, "Cell 0" to "Cell 8", and
    // ID_CELL itself stands in a later resource of that row, ID_SOURCE.
    std::string nineTexts;
    for (int i = 0; i < 9; ++i)
        nineTexts += Item("<object_ref ref=\"ID_CELL\"><label>Cell " + std::to_string(i) + "</label></object_ref>");
    struct Row
    {
        const char* what;
        // Held as a string of its own, since the rows join their texts from the helpers at run
        // time.
        std::string text;
    };
    // Some rows depend on numbers or order. Four texts in a flexible grid of two rows make two
    // columns, and three texts in two columns leave the last cell empty. ID_ZETA stands before
    // ID_ALPHA although it refers to ID_SHARED inside it; there ID_COPY keeps the label "Shared"
    // and ID_OTHER replaces it with "Changed".
    const Row rows[] = {
        {"box sizers with and without an orientation",
         Resource("<object class=\"wxDialog\" name=\"ID_BOXES\"><title>Boxes</title>"
                  "<object class=\"wxBoxSizer\">" +
                  Item("<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" + Item(Button("ID_UP", "Up")) +
                       Item(Button("ID_DOWN", "Down")) + "</object>") +
                  Item("<object class=\"wxStaticBoxSizer\"><label>Around</label>" + Item(Text("ID_A", "A")) +
                       Item(Text("ID_B", "B")) + "</object>", "wxEXPAND|wxALL") +
                  Item("<object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient>" + Item(Text("ID_C", "C")) +
                       "</object>") +
                  "</object></object>\n")},
        {"grid sizers given rows only or columns only",
         Resource("<object class=\"wxPanel\" name=\"ID_GRIDS\"><object class=\"wxBoxSizer\">"
                  "<orient>wxVERTICAL</orient>" +
                  Item("<object class=\"wxGridSizer\"><rows>3</rows><vgap>2</vgap><hgap>3</hgap>" + nineTexts +
                       "</object>") +
                  Item("<object class=\"wxFlexGridSizer\"><rows>2</rows><growablecols>0</growablecols>" +
                       Item(Text("ID_F1", "F1")) + Item(Text("ID_F2", "F2")) + Item(Text("ID_F3", "F3")) +
                       Item(Text("ID_F4", "F4")) + "</object>", "wxEXPAND") +
                  Item("<object class=\"wxGridSizer\"><cols>2</cols>" + Item(Text("ID_G1", "G1")) +
                       Item(Text("ID_G2", "G2")) + Item(Text("ID_G3", "G3")) + "</object>") +
                  Item("<object class=\"wxFlexGridSizer\">" + Item(Text("ID_H1", "H1")) + Item(Text("ID_H2", "H2")) +
                       "</object>") +
                  "</object></object>\n"
                  "<object class=\"wxPanel\" name=\"ID_SOURCE\"><object class=\"wxBoxSizer\">" +
                  Item(Text("ID_CELL", "Cell")) + "</object></object>\n")},
        {"references, some over what they copy, and resources out of order",
         Resource("<object class=\"wxPanel\" name=\"ID_ZETA\"><object class=\"wxBoxSizer\">"
                  "<orient>wxVERTICAL</orient>" +
                  Item("<object_ref ref=\"ID_SHARED\" name=\"ID_COPY\"/>") +
                  Item("<object_ref ref=\"ID_SHARED\" name=\"ID_OTHER\"><label>Changed</label></object_ref>") +
                  "</object></object>\n"
                  "<object class=\"wxPanel\" name=\"ID_ALPHA\"><object class=\"wxBoxSizer\">" +
                  Item(Button("ID_SHARED", "Shared")) + "</object></object>\n")},
        {"named, numbered and system colours",
         Resource("<object class=\"wxDialog\" name=\"ID_COLOURS\"><title>Colours</title>"
                  "<bg>wxSYS_COLOUR_WINDOW</bg><object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" +
                  Item(Text("ID_YELLOW", "Yellow", "<fg>yellow</fg><bg>#0000FF</bg>")) +
                  Item(Text("ID_GREY", "Grey", "<fg>LIGHT GREY</fg><bg>rgb(10, 20, 30)</bg>")) +
                  Item("<object class=\"wxColourPickerCtrl\" name=\"ID_PICKER\"><value>red</value></object>") +
                  "</object></object>\n")},
        {"a frame's menus and a menu bar of its own",
         Resource("<object class=\"wxFrame\" name=\"ID_FRAME\"><title>Frame</title>"
                  "<object class=\"wxMenuBar\" name=\"ID_BAR\">"
                  "<object class=\"wxMenu\" name=\"ID_FILE\"><label>_File</label>"
                  "<object class=\"wxMenuItem\" name=\"ID_OPEN\"><label>_Open...</label><accel>Ctrl+O</accel>"
                  "</object><object class=\"separator\"/>"
                  "<object class=\"wxMenuItem\" name=\"ID_CHECK\"><label>Check</label><checkable>1</checkable>"
                  "</object><object class=\"wxMenu\" name=\"ID_MORE\"><label>More</label>"
                  "<object class=\"wxMenuItem\" name=\"ID_ONE\"><label>One</label><radio>1</radio></object>"
                  "<object class=\"wxMenuItem\" name=\"ID_TWO\"><label>Two</label><radio>1</radio></object>"
                  "</object></object></object>"
                  "<object class=\"wxPanel\" name=\"ID_FRAME_PANEL\"/></object>\n"
                  "<object class=\"wxMenuBar\" name=\"ID_MAIN_BAR\"><object class=\"wxMenu\" name=\"ID_EDIT\">"
                  "<label>_Edit</label><object class=\"wxMenuItem\" name=\"ID_CUT\"><label>Cu_t</label></object>"
                  "</object></object>\n")},
        {"a notebook with pages",
         Resource("<object class=\"wxDialog\" name=\"ID_BOOK_DIALOG\"><title>Book</title>"
                  "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" +
                  Item("<object class=\"wxNotebook\" name=\"ID_BOOK\">"
                       "<object class=\"notebookpage\"><label>First</label><selected>1</selected>"
                       "<object class=\"wxPanel\" name=\"ID_PAGE1\"><object class=\"wxBoxSizer\">" +
                       Item(Text("ID_ON_FIRST", "On the first page")) +
                       "</object></object></object>"
                       "<object class=\"notebookpage\"><label>Second</label>"
                       "<object class=\"wxPanel\" name=\"ID_PAGE2\"/></object></object>",
                       "wxEXPAND|wxALL") +
                  "</object></object>\n")},
        {"dialog units and values for some platforms",
         Resource("<object class=\"wxDialog\" name=\"ID_UNITS\"><title>Units</title><size>200,100d</size>"
                  "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" +
                  Item("<object class=\"wxTextCtrl\" name=\"ID_TEXT\"><size>80,-1d</size>"
                       "<value>Text</value></object>",
                       "wxALL", "3d") +
                  Item("<object class=\"wxStaticText\" name=\"ID_WHERE\"><label platform=\"msw\">Windows</label>"
                       "<label platform=\"unix\">Elsewhere</label></object>",
                       "wxALL", "2d") +
                  "<object class=\"sizeritem\" platform=\"unix\"><flag>wxALL</flag><border>5d</border>" +
                  Button("ID_UNIX", "Unix only") + "</object>" +
                  "<object class=\"sizeritem\" platform=\"win\">" + Button("ID_WIN", "Windows only") + "</object>" +
                  "</object></object>\n")},
        {"controls with items and pictures",
         Resource("<object class=\"wxDialog\" name=\"ID_CONTROLS\"><title>Controls</title>"
                  "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" +
                  Item("<object class=\"wxChoice\" name=\"ID_CHOICE\"><content><item>One</item><item>Two</item>"
                       "</content><selection>1</selection></object>") +
                  Item("<object class=\"wxRadioBox\" name=\"ID_RADIO\"><label>Pick</label><dimension>1</dimension>"
                       "<content><item>Left</item><item>Right</item></content></object>") +
                  Item("<object class=\"wxCheckBox\" name=\"ID_CHECK\"><label>Tick</label><checked>1</checked>"
                       "</object>") +
                  Item("<object class=\"wxStaticBitmap\" name=\"ID_FILE_PICTURE\"><bitmap>dot.png</bitmap>"
                       "</object>") +
                  Item("<object class=\"wxStaticBitmap\" name=\"ID_ART\">"
                       "<bitmap stock_id=\"wxART_INFORMATION\" stock_client=\"wxART_MESSAGE_BOX\"/></object>") +
                  Item("<object class=\"wxBitmapButton\" name=\"ID_PICTURE_BUTTON\"><bitmap>dot.png</bitmap>"
                       "</object>") +
                  Item("<object class=\"wxSlider\" name=\"ID_SLIDER\"><value>3</value><min>0</min><max>10</max>"
                       "</object>", "wxEXPAND") +
                  "</object></object>\n")},
        // The batch run has no window system to list the fonts: the face is
        // still the first of the list that is installed.
        {"a font's faces, the first not installed",
         Resource("<object class=\"wxDialog\" name=\"ID_FACES\"><title>Faces</title>"
                  "<object class=\"wxBoxSizer\">" +
                  Item(Text("ID_SERIF", "Serif", "<font><size>12</size><face>No Such Face,DejaVu Serif</face></font>")) +
                  Item(Text("ID_NONE", "None", "<font><size>12</size><face>No Such Face</face></font>")) +
                  "</object></object>\n")},
    };
    // One home serves all the runs, while each row gets a folder of its own, because the files
    // always have the same names and a project left by one row would lie beside the next row's
    // resource.
    TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        TempDir folder;
        const wxString xrc = WriteBesidePicture(folder, row.text);
        const XRCRoundTrip trip = RunOnXRC(home, xrc, "--resource");
        // Checked before the comparison: if the loader cannot build the original file, two equal
        // descriptions of that failure would say nothing about the import.
        ASSERT_EQ(trip.before.find("load failed"), std::string::npos) << trip.before;
        // A run that fails leaves the resource as it was, and the comparison below would then pass
        // by comparing the file with itself.
        ASSERT_EQ(trip.run.exitCode, 0) << trip.run.output;
        // The descriptions must match as whole strings. By now the path holds the file written
        // back, so a mismatch prints that file and not the row's text.
        EXPECT_EQ(trip.after, trip.before) << ReadBytes(xrc);
    }
}
