// A session manager just big enough to log a client out over XSMP, as a desktop does: it
// listens, prints where to reach it, and answers the commands it reads on standard input, one
// step of the logout each, so that a test can look at the client between the steps.
//   save    asks every client to save for a shutdown (SaveYourself: both, shutdown, any
//           interaction)
//   die     ends the logout of every client that has saved for it (Die)
//   cancel  calls it off for them instead (ShutdownCancelled)
// What happens is printed, a line each: "address <SESSION_MANAGER value>", "registered",
// "saved <1 if the client went along, 0 if it cancelled>", "closed", and each of "die" and
// "cancel" once sent. It ends at the end of its input or on SIGTERM, and then takes its
// listening sockets away, which would otherwise stay behind in /tmp/.ICE-unix.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Client {
  SmsConn Sms = nullptr;
  IceConn Ice = nullptr;
  bool Saving = false;
  // Asked to save for a shutdown, and not yet told how it ends.
  bool ShuttingDown = false;
  // The shutdown's save waits for the save in progress to be done.
  bool ShutdownQueued = false;
};

volatile std::sig_atomic_t terminated = 0;

void OnTerminate(int) {
  terminated = 1;
}

std::vector<Client> clients;
// Every accepted connection, also those whose client has not opened its session yet.
std::vector<IceConn> connections;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Client* Find(SmsConn sms) {
  for (Client& client : clients) {
    if (client.Sms == sms) {
      return &client;
    }
  }
  return nullptr;
}

void StartShutdownSave(Client& client) {
  client.Saving = true;
  client.ShuttingDown = true;
  SmsSaveYourself(client.Sms, SmSaveBoth, True, SmInteractStyleAny, False);
}

Status RegisterClient(SmsConn sms, SmPointer, char* previousId) {
  std::free(previousId);
  char* id = SmsGenerateClientID(sms);
  const Status status = SmsRegisterClientReply(sms, id);
  std::free(id);
  // What a session manager does for every new client: a first save of its local state only.
  SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
  Find(sms)->Saving = true;
  Say("registered");
  return status;
}

void SaveYourselfDone(SmsConn sms, SmPointer, Bool success) {
  Client* client = Find(sms);
  if (client == nullptr || !client->Saving) {
    return;
  }
  client->Saving = false;
  if (!client->ShuttingDown) {
    SmsSaveComplete(sms);
    if (client->ShutdownQueued) {
      client->ShutdownQueued = false;
      StartShutdownSave(*client);
    }
    return;
  }
  Say(std::string("saved ") + (success ? "1" : "0"));
}

void InteractRequest(SmsConn sms, SmPointer, int) {
  SmsInteract(sms);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn sms, SmPointer) {
  SmsSaveYourselfPhase2(sms);
}

void CloseConnection(SmsConn sms, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  Client* client = Find(sms);
  if (client != nullptr) {
    IceConn ice = client->Ice;
    SmsCleanUp(sms);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::erase(connections, ice);
    *client = {};
  }
  Say("closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** props) {
  for (int i = 0; i < count; ++i) {
    SmFreeProperty(props[i]);
  }
  std::free(props);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) {
    std::free(names[i]);
  }
  std::free(names);
}

void GetProperties(SmsConn sms, SmPointer) {
  SmsReturnProperties(sms, 0, nullptr);
}

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  std::memset(callbacks, 0, sizeof *callbacks);
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  clients.push_back({sms, SmsGetIceConnection(sms), false});
  return 1;
}

// Only this machine's own test clients ever connect; they bring no authentication data.
Bool AnyHost(char*) {
  return True;
}

void RequestShutdownSave() {
  for (Client& client : clients) {
    if (client.Sms == nullptr) {
      continue;
    }
    if (client.Saving) {
      client.ShutdownQueued = true;
    } else {
      StartShutdownSave(client);
    }
  }
}

// Die, or ShutdownCancelled, to every client that has saved for the shutdown.
void EndShutdown(const std::string& command) {
  for (Client& client : clients) {
    if (client.Sms != nullptr && client.ShuttingDown && !client.Saving) {
      client.ShuttingDown = false;
      if (command == "die") {
        SmsDie(client.Sms);
      } else {
        SmsShutdownCancelled(client.Sms);
      }
    }
  }
  Say(command);
}

}  // namespace

int main() {
  char error[256] = {};
  if (!SmsInitialize("brenvik-test", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  int listenCount = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  for (int i = 0; i < listenCount; ++i) {
    IceSetHostBasedAuthProc(listeners[i], AnyHost);
  }
  char* address = IceComposeNetworkIdList(listenCount, listeners);
  Say(std::string("address ") + address);
  std::free(address);

  // SIGTERM is held back but while the loop waits, so that it always ends the wait.
  struct sigaction onTerminate = {};
  onTerminate.sa_handler = OnTerminate;
  sigemptyset(&onTerminate.sa_mask);
  sigaction(SIGTERM, &onTerminate, nullptr);
  sigset_t terminate;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  sigset_t whileWaiting;
  sigprocmask(SIG_BLOCK, &terminate, &whileWaiting);

  std::string input;
  while (terminated == 0) {
    std::vector<pollfd> watched;
    watched.push_back({STDIN_FILENO, POLLIN, 0});
    for (int i = 0; i < listenCount; ++i) {
      watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    }
    for (IceConn ice : connections) {
      watched.push_back({IceConnectionNumber(ice), POLLIN, 0});
    }
    if (ppoll(watched.data(), watched.size(), nullptr, &whileWaiting) < 0) {
      continue;
    }
    if (watched[0].revents != 0) {
      char bytes[256];
      const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
      if (got <= 0) {
        break;
      }
      input.append(bytes, static_cast<std::size_t>(got));
      for (std::size_t end; (end = input.find('\n')) != std::string::npos;) {
        const std::string command = input.substr(0, end);
        input.erase(0, end + 1);
        if (command == "save") {
          RequestShutdownSave();
        } else if (command == "die" || command == "cancel") {
          EndShutdown(command);
        }
      }
    }
    for (int i = 0; i < listenCount; ++i) {
      if (watched[1 + i].revents == 0) {
        continue;
      }
      IceAcceptStatus accepted;
      IceConn ice = IceAcceptConnection(listeners[i], &accepted);
      if (ice == nullptr) {
        continue;
      }
      IceConnectStatus state;
      while ((state = IceConnectionStatus(ice)) == IceConnectPending) {
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
          break;
        }
      }
      if (state == IceConnectAccepted) {
        connections.push_back(ice);
      } else {
        IceCloseConnection(ice);
      }
    }
    // Each connection's messages; a client's own close or a broken connection ends it.
    const std::vector<IceConn> open = connections;
    for (IceConn ice : open) {
      pollfd probe{IceConnectionNumber(ice), POLLIN, 0};
      if (poll(&probe, 1, 0) <= 0 ||
          IceProcessMessages(ice, nullptr, nullptr) != IceProcessMessagesIOError) {
        continue;
      }
      for (Client& client : clients) {
        if (client.Ice == ice) {
          SmsCleanUp(client.Sms);
          client = {};
          Say("closed");
        }
      }
      if (std::erase(connections, ice) > 0) {
        IceCloseConnection(ice);
      }
    }
  }
  IceFreeListenObjs(listenCount, listeners);
  return 0;
}
