#include "base/files/xmlload.h"

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <memory>

#include <expat.h>

namespace
{
size_t g_firstBlock = size_t(4) << 20;

// The toolkit's loader reads its input in blocks of this size: the parser
// hands over the part of a text that lies in each block as a piece of its
// own, and the loader makes no node of a first piece that is white space
// alone.
const long long kToolkitBlock = 1024;

struct Context
{
    XML_Parser parser = nullptr;
    wxXmlNode* node = nullptr;        // the element being read
    wxXmlNode* lastChild = nullptr;   // its last child
    // The text or CDATA node being read, and its characters so far (UTF-8):
    // set once, when the next node begins, not joined piece by piece.
    wxXmlNode* text = nullptr;
    std::string characters;
    bool removeWhiteOnly = true;
    // The input, and the bytes a blank takes in it (2 in UTF-16, whose
    // byte order bigEndian tells).
    const char* input = nullptr;
    size_t size = 0;
    int unit = 1;
    bool bigEndian = false;
    // While no text node is begun: the blanks of the run of plain
    // characters that the last pieces were part of, where that run began
    // in the input, and where the last piece ended and how long it was.
    std::string blanks;
    long long runStart = 0;
    long long pieceEnd = -1;
    int pieceLength = 0;
    wxString encoding = wxS("UTF-8");
    wxString version;
    wxXmlDoctype doctype;

    void Append(wxXmlNode* child)
    {
        node->InsertChildAfter(child, lastChild);
        lastChild = child;
    }
    // The text read so far is whole.
    void EndText()
    {
        if (text)
            text->SetContent(wxString::FromUTF8(characters.data(), characters.size()));
        text = nullptr;
        characters.clear();
        blanks.clear();
        pieceEnd = -1;
    }
    // The character at the offset of the input, when it is one of ASCII.
    char InputCharacter(long long offset) const
    {
        if (offset < 0 || size_t(offset) + size_t(unit) > size)
            return 0;
        if (unit == 1)
            return input[offset];
        const char first = input[offset], second = input[offset + 1];
        return bigEndian ? (first == 0 ? second : 0) : (second == 0 ? first : 0);
    }
    int Line() const { return int(XML_GetCurrentLineNumber(parser)); }
};

wxString FromUTF8(const char* text)
{
    return wxString::FromUTF8(text ? text : "");
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void XMLCALL OnStartElement(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto* context = static_cast<Context*>(data);
    context->EndText();
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, FromUTF8(name), wxEmptyString, context->Line());
    // Put together in order here: adding them one by one walks the list.
    wxXmlAttribute* first = nullptr;
    wxXmlAttribute* last = nullptr;
    for (const XML_Char** a = attributes; *a; a += 2)
    {
        auto* attribute = new wxXmlAttribute(FromUTF8(a[0]), FromUTF8(a[1]));
        if (last)
            last->SetNext(attribute);
        else
            first = attribute;
        last = attribute;
    }
    element->SetAttributes(first);
    context->Append(element);
    context->node = element;
    context->lastChild = nullptr;
}

void XMLCALL OnEndElement(void* data, const XML_Char*)
{
    auto* context = static_cast<Context*>(data);
    context->EndText();
    context->lastChild = context->node;
    context->node = context->node->GetParent();
}

void XMLCALL OnCharacters(void* data, const XML_Char* s, int length)
{
    auto* context = static_cast<Context*>(data);
    if (context->text)
    {
        context->characters.append(s, size_t(length));
        return;
    }
    std::string kept;
    if (context->removeWhiteOnly)
    {
        // The toolkit's loader makes no node of a piece of a text that is
        // blank alone, and its parser cuts the text into more pieces than
        // ours does: at each reference and line end, as ours, and also at
        // the end of each of the loader's 1 KB blocks of input, and where a
        // run of plain characters fills its buffer of converted characters
        // (1 KB from the run's start, in another encoding than UTF-8). So
        // the text begins at the piece the first character that is not
        // blank lies in there: at the start of its run of plain characters
        // or at the start of its block, whichever is later.
        const long long start = XML_GetCurrentByteIndex(context->parser);
        const long long end = start + XML_GetCurrentByteCount(context->parser);
        const char first = context->InputCharacter(start);
        const bool plain = first != '&' && first != '\r' && first != '\n';
        // A piece that goes on where a full buffer of the same run ended.
        const bool goesOn = plain && start == context->pieceEnd && context->pieceLength >= 1024 - 4;
        if (!goesOn)
        {
            context->runStart = start;
            context->blanks.clear();
        }
        context->pieceEnd = plain ? end : -1;
        context->pieceLength = length;
        int leading = 0;
        while (leading < length && IsBlank(s[leading]))
            ++leading;
        if (leading == length)
        {
            context->blanks.append(s, size_t(length));
            return;
        }
        // Blanks before the first other character are one unit each.
        const long long other = start + (long long)leading * context->unit;
        const long long from = std::max(context->runStart, other - other % kToolkitBlock);
        if (start >= 0 && from > start)
        {
            const int skip = int((from - start) / context->unit);
            s += skip;
            length -= skip;
        }
        else if (start >= 0 && from < start)
        {
            const size_t earlier = std::min(context->blanks.size(), size_t((start - from) / context->unit));
            kept = context->blanks.substr(context->blanks.size() - earlier);
        }
        context->blanks.clear();
    }
    context->text = new wxXmlNode(wxXML_TEXT_NODE, wxS("text"), wxEmptyString, context->Line());
    context->characters = kept;
    context->characters.append(s, size_t(length));
    context->Append(context->text);
}

void XMLCALL OnStartCdata(void* data)
{
    auto* context = static_cast<Context*>(data);
    context->EndText();
    context->text = new wxXmlNode(wxXML_CDATA_SECTION_NODE, wxS("cdata"), wxEmptyString, context->Line());
    context->Append(context->text);
}

void XMLCALL OnEndCdata(void* data)
{
    // What follows is a text of its own (or none, when blank).
    static_cast<Context*>(data)->EndText();
}

void XMLCALL OnComment(void* data, const XML_Char* text)
{
    auto* context = static_cast<Context*>(data);
    context->EndText();
    context->Append(new wxXmlNode(wxXML_COMMENT_NODE, wxS("comment"), FromUTF8(text), context->Line()));
}

void XMLCALL OnProcessingInstruction(void* data, const XML_Char* target, const XML_Char* text)
{
    auto* context = static_cast<Context*>(data);
    context->EndText();
    context->Append(new wxXmlNode(wxXML_PI_NODE, FromUTF8(target), FromUTF8(text), context->Line()));
}

void XMLCALL OnStartDoctype(void* data, const XML_Char* name, const XML_Char* systemId, const XML_Char* publicId,
                            int)
{
    auto* context = static_cast<Context*>(data);
    context->doctype = wxXmlDoctype(FromUTF8(name), FromUTF8(systemId), FromUTF8(publicId));
}

void XMLCALL OnEndDoctype(void*)
{
}

// The XML declaration reaches the default handler (as do references to
// entities, which are then not expanded: as the toolkit's loader reads).
void XMLCALL OnDefault(void* data, const XML_Char* s, int length)
{
    if (length <= 6 || memcmp(s, "<?xml ", 6) != 0)
        return;
    auto* context = static_cast<Context*>(data);
    const wxString declaration = wxString::FromUTF8(s, size_t(length));
    int at = declaration.Find(wxS("encoding="));
    if (at != wxNOT_FOUND)
        context->encoding = declaration.Mid(size_t(at) + 10).BeforeFirst(declaration[size_t(at) + 9]);
    at = declaration.Find(wxS("version="));
    if (at != wxNOT_FOUND)
        context->version = declaration.Mid(size_t(at) + 9).BeforeFirst(declaration[size_t(at) + 8]);
}

// A single-byte encoding the parser does not know itself, byte by byte as
// the system converts it; a byte it leaves undefined is one the parser
// refuses.
int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conversion(wxString::FromUTF8(name));
    info->map[0] = 0;
    for (int byte = 1; byte < 256; ++byte)
    {
        const char in[2] = {char(byte), 0};
        wchar_t out[4] = {0, 0, 0, 0};
        info->map[byte] = conversion.IsOk() && conversion.ToWChar(out, 4, in, 2) != wxCONV_FAILED ? int(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// UTF-16, told as the parser tells it: by its byte order mark or the first
// "<"; its byte order.
bool IsUTF16(const char* data, size_t size, bool& bigEndian)
{
    if (size < 2)
        return false;
    const unsigned char a = (unsigned char)data[0], b = (unsigned char)data[1];
    bigEndian = (a == 0xFE && b == 0xFF) || (a == 0 && b == '<');
    return bigEndian || (a == 0xFF && b == 0xFE) || (a == '<' && b == 0);
}
}  // namespace

size_t wbSetXmlFirstBlock(size_t bytes)
{
    // Whole blocks of the toolkit's loader, so that the pieces of a text
    // are cut where that loader cuts them.
    const size_t previous = g_firstBlock;
    const size_t block = size_t(kToolkitBlock);
    g_firstBlock = std::max<size_t>((bytes + block - 1) / block * block, block);
    return previous;
}

bool wbLoadXmlDocument(wxXmlDocument& document, const char* data, size_t size, int flags,
                       const wbXmlProgress& progress)
{
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    if (!parser)
        return false;
    std::unique_ptr<wxXmlNode> root(new wxXmlNode(wxXML_DOCUMENT_NODE, wxEmptyString));
    Context context;
    context.parser = parser.get();
    context.node = root.get();
    context.removeWhiteOnly = (flags & wxXMLDOC_KEEP_WHITESPACE_NODES) == 0;
    context.input = data;
    context.size = size;
    context.unit = IsUTF16(data, size, context.bigEndian) ? 2 : 1;
    XML_SetUserData(context.parser, &context);
    XML_SetElementHandler(context.parser, OnStartElement, OnEndElement);
    XML_SetCharacterDataHandler(context.parser, OnCharacters);
    XML_SetCdataSectionHandler(context.parser, OnStartCdata, OnEndCdata);
    XML_SetCommentHandler(context.parser, OnComment);
    XML_SetProcessingInstructionHandler(context.parser, OnProcessingInstruction);
    XML_SetDoctypeDeclHandler(context.parser, OnStartDoctype, OnEndDoctype);
    XML_SetDefaultHandler(context.parser, OnDefault);
    XML_SetUnknownEncodingHandler(context.parser, OnUnknownEncoding, nullptr);

    // Each block as large as all before it: a token the blocks cut is read
    // again only as often as the file doubles, so that all of it is read a
    // few times at most.
    size_t done = 0;
    for (;;)
    {
        // The parser takes at most 1 GB at a time.
        const size_t block = std::min<size_t>({std::max(g_firstBlock, done), size - done, size_t(1) << 30});
        const bool last = done + block == size;
        if (XML_Parse(context.parser, data + done, int(block), last) != XML_STATUS_OK)
        {
            wxLogError(_("XML parsing error: '%s' at line %d"), wxString(XML_ErrorString(XML_GetErrorCode(context.parser)), wxConvLibc),
                       int(XML_GetCurrentLineNumber(context.parser)));
            return false;
        }
        done += block;
        if (last)
            break;
        if (progress && !progress(done, size))
            return false;
    }
    context.EndText();
    if (!context.version.empty())
        document.SetVersion(context.version);
    if (!context.encoding.empty())
        document.SetFileEncoding(context.encoding);
    document.SetDoctype(context.doctype);
    document.SetDocumentNode(root.release());
    return true;
}

bool wbLoadXmlFile(wxXmlDocument& document, const wxString& path, int flags)
{
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return false;
    std::string bytes;
    char buffer[65536];
    for (;;)
    {
        const size_t got = file.Read(buffer, sizeof buffer);
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    return !file.Error() && wbLoadXmlDocument(document, bytes, flags);
}
