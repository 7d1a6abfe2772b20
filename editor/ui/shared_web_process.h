// OwnWebProcess: while one lives, a new web view gets a web process of its own.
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

} // namespace varek
