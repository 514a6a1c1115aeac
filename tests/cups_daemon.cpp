// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cups_daemon.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "print_fixture.h"

namespace kavo::test {

namespace {

// A queue for a PDF printer: the PDF goes through a filter that only copies.
constexpr char kPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KAVOTEST.PPD"
*Manufacturer: "Kavo"
*Product: "(Kavo test queue)"
*ModelName: "Kavo test queue"
*ShortNickName: "Kavo test queue"
*NickName: "Kavo test queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "@AREA@"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
)ppd";

// Overwrites p with text.
void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

}  // namespace

// The server's whole tree is built under a fresh directory. cupsd runs in the foreground,
// listening on a Unix socket there. The constructor waits for the socket, then adds the queue
// "kavo" if the setup asks for it. That queue prints into out/job.pdf. Finally the CUPS client in
// this process is pointed at the socket. ready_ holds only if the socket appeared and every
// lpadmin call succeeded.
CupsDaemon::CupsDaemon(const CupsSetup& setup) {
  // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/kavo-cups-XXXXXX";
  dir = ::mkdtemp(pattern);
  // The queue's filter runs as another user: it must reach the directory.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                        std::filesystem::perms::group_exec |
                                        std::filesystem::perms::others_read |
                                        std::filesystem::perms::others_exec);
  for (const char* d : {"etc", "spool", "tmp", "cache", "state", "log", "out"})
    std::filesystem::create_directory(dir / d);
  // The filter, running as another user, writes job.pdf here.
  std::filesystem::permissions(dir / "out", std::filesystem::perms::all);
  socket = (dir / "cups.sock").string();
  const std::string d = dir.string();
  writeFile(dir / "etc/cups-files.conf", "ServerRoot " + d + "/etc\nRequestRoot " + d + "/spool\nTempDir " +
                                             d + "/tmp\nCacheDir " + d + "/cache\nStateDir " + d +
                                             "/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                             "ErrorLog " +
                                             d + "/log/error_log\nAccessLog " + d +
                                             "/log/access_log\nPageLog " + d +
                                             "/log/page_log\nFileDevice Yes\n");
  writeFile(dir / "etc/cupsd.conf",
            "Listen " + socket +
                "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                "</Policy>\n");
  std::string ppd = kPpd;
  // @AREA@ is six characters. It becomes the setup's four imageable-area numbers, in points on a
  // 612 × 792 Letter page.
  ppd.replace(ppd.find("@AREA@"), 6, setup.imageableArea);
  writeFile(dir / "kavo.ppd", ppd);

  const std::string conf = d + "/etc/cupsd.conf", files = d + "/etc/cups-files.conf";
  // This is taken before fork. A parent that dies before prctl runs would never send the signal,
  // so the child checks its parent and exits.
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ == 0) {
    // The server ends with the test, however the test ends, and keeps none of
    // its output streams: a test runner waits for those to close.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(0);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO), ::dup2(null, STDOUT_FILENO), ::dup2(null, STDERR_FILENO);
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The wait is at most 200 × 50 ms = 10 s. It ends at once if fork failed.
  for (int i = 0; i < 200 && pid_ > 0 && !std::filesystem::exists(socket); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Each step runs only if the one before succeeded. -E enables the queue and lets it accept jobs.
  ready_ = std::filesystem::exists(socket) &&
           (!setup.addQueue ||
            (run("/usr/sbin/lpadmin -p kavo -v file://" + d + "/out/job.pdf -P " + d + "/kavo.ppd -E") &&
             (!setup.makeDefault || run("/usr/sbin/lpadmin -d kavo"))));
  useCupsServer(socket);
}

// The server is stopped first. Then the client is switched away from its socket, and the directory
// is removed last.
CupsDaemon::~CupsDaemon() {
  stop();
  useCupsServer(kNoPrintServer);
  std::filesystem::remove_all(dir);
}

// CUPS_SERVER is set for this one command only, and its output is discarded. The call is true only
// for exit status 0.
bool CupsDaemon::run(const std::string& command) const {
  const std::string full = "CUPS_SERVER='" + socket + "' " + command + " >/dev/null 2>&1";
  return std::system(full.c_str()) == 0;
}

// None of these check the command's result.
void CupsDaemon::stopQueue() { run("/usr/sbin/cupsdisable kavo"); }
void CupsDaemon::startQueue() { run("/usr/sbin/cupsenable kavo"); }
void CupsDaemon::rejectJobs() { run("/usr/sbin/cupsreject kavo"); }

// pid_ becomes -1, so the destructor after an explicit stop does nothing.
void CupsDaemon::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// Polls for up to 400 × 50 ms = 20 s. The file counts as finished when %%EOF lies in its last
// seven bytes, which leaves room for a trailing line end. It returns the path, or an empty string
// if the wait runs out.
std::string CupsDaemon::waitForJob() {
  const std::filesystem::path out = dir / "out/job.pdf";
  for (int i = 0; i < 400; ++i) {
    const std::string bytes = fileBytes(out.string());
    // The size test keeps size() - 7 from wrapping for a short file.
    if (bytes.size() > 6 && bytes.find("%%EOF", bytes.size() - 7) != std::string::npos) return out.string();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

// Asks the server set by useCupsServer for jobs on "kavo", finished ones included. cupsGetJobs2
// gives -1 if the request fails.
int CupsDaemon::jobCount() const {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "kavo", 0, CUPS_WHICHJOBS_ALL);
  cupsFreeJobs(n, jobs);
  return n;
}

}  // namespace kavo::test
