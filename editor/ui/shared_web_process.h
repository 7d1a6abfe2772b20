#pragma once

namespace varek {

// While one lives, a web view made gets a web process of its own, which no other view shares
// (every other view shares one process, editor/ui/shared_web_process.cpp): a page loaded there
// is not slowed by what another view's page holds or takes down in the shared process.
class OwnWebProcess {
public:
    OwnWebProcess();
    ~OwnWebProcess();
    OwnWebProcess(const OwnWebProcess&) = delete;
    OwnWebProcess& operator=(const OwnWebProcess&) = delete;
};

// While one lives, a web view made draws its pages with the engine's compositing, as a
// register's window needs for loading its next page in a view beside the one shown. Every
// other view draws without it (editor/ui/shared_web_process.cpp).
class CompositedWebView {
public:
    CompositedWebView();
    ~CompositedWebView();
    CompositedWebView(const CompositedWebView&) = delete;
    CompositedWebView& operator=(const CompositedWebView&) = delete;
};

} // namespace varek
