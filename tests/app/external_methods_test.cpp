// Tests of the pages' window.external methods: numbers, checked arguments and the script.
#include <gtest/gtest.h>

#include "app/external_methods.h"
#include "core/globals.h"

namespace varek {
namespace {

TEST(ExternalMethods, NamesMapToTheirNumbersExactly)
{
    struct Case {
        const char* name;
        ExternalMethod method;
        // The method's number, which stays as it was.
        int number;
    };
    const Case cases[] = {
        {"Bing", ExternalMethod::DesignPageClick, 1},
        {"CardKontr", ExternalMethod::OpenRecordCard, 2},
        {"Direc", ExternalMethod::OpenRecordDocument, 3},
        {"DirRekv", ExternalMethod::IgnoredRecordCall, 4},
        {"Stolbzy", ExternalMethod::OpenFieldList, 5},
        {"RunMasterOnLoad", ExternalMethod::RunMasterOnLoad, 6},
        {"TextRefresh", ExternalMethod::TextRefresh, 7},
        {"Address", ExternalMethod::Address, 8},
        {"NewPageSetup", ExternalMethod::NewPageSetup, 9},
        {"NewPrintMy", ExternalMethod::NewPrintMy, 10},
        {"SetHeaderAndFooter", ExternalMethod::SetHeaderAndFooter, 11},
        {"CountNewPage", ExternalMethod::CountNewPage, 12},
        {"ReopenHTML", ExternalMethod::ReopenHtml, 14},
        {"PutZoomNumber", ExternalMethod::PutZoomNumber, 15},
        {"GetMyHeader", ExternalMethod::GetMyHeader, 16},
        {"GetMyFooter", ExternalMethod::GetMyFooter, 17},
        {"GetPageParam", ExternalMethod::GetPageParam, 18},
        {"InitPreviewData", ExternalMethod::Unknown, 68},
        {"bing", ExternalMethod::Unknown, 68},
        {"", ExternalMethod::Unknown, 68},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExternalMethodOf(c.name), c.method) << c.name;
        EXPECT_EQ(static_cast<int>(ExternalMethodOf(c.name)), c.number) << c.name;
    }
}

TEST(ExternalMethods, OnlyCallsWithTheArgumentsAMethodTakesGetThrough)
{
    struct Case {
        const char* message;
        bool accepted;
        ExternalMethod method;
        std::vector<std::int32_t> args;
    };
    const Case cases[] = {
        {R"(["Bing",3,5,1])", true, ExternalMethod::DesignPageClick, {3, 5, 1}},
        // Bing keeps the low 16 bits of its first two arguments.
        {R"(["Bing",65539,70000,1])", true, ExternalMethod::DesignPageClick, {3, 4464, 1}},
        {R"(["Bing", 3 , 5 , 100000 ])", true, ExternalMethod::DesignPageClick, {3, 5, 100000}},
        {R"(["Direc",-7])", true, ExternalMethod::OpenRecordDocument, {-7}},
        {R"(["Direc",4294967295])", true, ExternalMethod::OpenRecordDocument, {-1}},
        {R"(["RunMasterOnLoad"])", true, ExternalMethod::RunMasterOnLoad, {}},
        {R"(["GetPageParam",6])", true, ExternalMethod::GetPageParam, {6}},
        {R"(["Bing",3,5])", false, ExternalMethod::Unknown, {}},
        {R"(["Bing",3,5,1,9])", false, ExternalMethod::Unknown, {}},
        {R"(["Bing","3",5,1])", false, ExternalMethod::Unknown, {}},
        {R"(["Bing",3.5,5,1])", false, ExternalMethod::Unknown, {}},
        {R"(["Direc",1e400])", false, ExternalMethod::Unknown, {}},
        {R"(["Direc",99999999999])", false, ExternalMethod::Unknown, {}},
        {R"(["Direc",[1]])", false, ExternalMethod::Unknown, {}},
        {R"(["Direc",null])", false, ExternalMethod::Unknown, {}},
        {R"(["DirRekv",1])", false, ExternalMethod::Unknown, {}},
        {R"(["InitPreviewData"])", false, ExternalMethod::Unknown, {}},
        {R"(["bing",3,5,1])", false, ExternalMethod::Unknown, {}},
        {R"([3,5,1])", false, ExternalMethod::Unknown, {}},
        {R"({"Bing":1})", false, ExternalMethod::Unknown, {}},
        {R"(["Bing",3,5,1]x)", false, ExternalMethod::Unknown, {}},
        {R"(["Bing)", false, ExternalMethod::Unknown, {}},
        {"", false, ExternalMethod::Unknown, {}},
        {R"(["Bi\u006eg",3,5,1])", true, ExternalMethod::DesignPageClick, {3, 5, 1}},
    };
    for (const Case& c : cases) {
        auto call = ParseExternalCall(wxString::FromUTF8(c.message));
        ASSERT_EQ(call.has_value(), c.accepted) << c.message;
        if (call) {
            EXPECT_EQ(call->method, c.method) << c.message;
            EXPECT_EQ(call->args, c.args) << c.message;
        }
    }
    EXPECT_FALSE(ParseExternalCall("[\"Direc\"," + wxString(' ', 2000) + "1]").has_value());
}

TEST(ExternalMethods, TheScriptDefinesEveryMethodAndPostsToTheNamedHandler)
{
    wxString script = BuildExternalScript("varek");
    for (const wxString& name : g_ExternalMethodNames) {
        EXPECT_TRUE(script.Contains("\"" + name + "\"")) << name;
    }
    EXPECT_TRUE(script.Contains("window.webkit.messageHandlers.varek"));
    EXPECT_TRUE(script.Contains("JSON.stringify"));
}

} // namespace
} // namespace varek
