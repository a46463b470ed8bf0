#!/usr/bin/env python3
"""Stands between X clients and an X server, as a display of its own, to lose the server at a
chosen moment: the X server that goes away just before a client writes to it.

    display_proxy.py <path of the X server's socket>

Prints "display :N" once clients can connect to DISPLAY=:N (an abstract socket, which libxcb
tries first), then answers the commands it reads on standard input:
    cut <pid>  the server hears the clients no more, as a server that has just gone: what they
               sent before is still passed on and answered, so that no client waits for a reply
               for ever, but a client's next write meets a connection whose other end takes
               nothing (EPIPE and, unless the client ignores it, SIGPIPE), while its reads see
               no end yet. Answered by "cut <n>", n being how many writes process pid had made
               just before, so that any write it makes after the cut shows as a higher count.
    close      closes every client's connection, so their reads see the end too; answered
               by "close".
Passed file descriptors (MIT-SHM) are forwarded with the bytes.
"""
import os
import select
import socket
import sys


def listen():
    for number in range(400, 1000):
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind("\0/tmp/.X11-unix/X%d" % number)
        except OSError:
            listener.close()
            continue
        listener.listen(16)
        return listener, number
    sys.exit("no free display number")


def writes(pid):
    with open("/proc/%s/io" % pid) as io:
        for line in io:
            if line.startswith("syscw:"):
                return int(line.split()[1])
    sys.exit("no count of writes for process %s" % pid)


def forward(source, target):
    """Moves what source has to target; False once source has ended."""
    try:
        data, fds, _, _ = socket.recv_fds(source, 65536, 16)
    except OSError:
        return False
    if not data:
        return False
    try:
        sent = socket.send_fds(target, [data], fds) if fds else 0
        target.sendall(data[sent:])
    except OSError:
        return False
    finally:
        for fd in fds:
            os.close(fd)
    return True


def main():
    server_path = sys.argv[1]
    listener, number = listen()
    print("display :%d" % number, flush=True)
    peers = {}  # each open socket, client side or server side, to the other of its pair
    clients = []
    cut = set()  # clients the server hears no more
    heard_all = set()  # cut clients whose bytes from before the cut have all been passed on
    commands = sys.stdin.buffer

    def drop(sock):
        other = peers.pop(sock, None)
        peers.pop(other, None)
        for s in (sock, other):
            if s in clients:
                clients.remove(s)
            cut.discard(s)
            heard_all.discard(s)
            if s is not None:
                s.close()

    while True:
        watched = [listener, commands] + [s for s in peers if s not in heard_all]
        ready, _, _ = select.select(watched, [], [])
        for sock in ready:
            if sock is listener:
                client, _ = listener.accept()
                server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                server.connect(server_path)
                peers[client] = server
                peers[server] = client
                clients.append(client)
            elif sock is commands:
                line = commands.readline()
                if not line:
                    return
                command, *arguments = line.split()
                command = command.decode()
                if command == "cut":
                    # Counted first: a write between the count and the cut is taken for one
                    # after it, which can only make the wait for a write after the cut shorter.
                    before = writes(arguments[0].decode())
                    for client in clients:
                        client.shutdown(socket.SHUT_RD)
                        cut.add(client)
                    print("cut %d" % before, flush=True)
                elif command == "close":
                    for client in list(clients):
                        drop(client)
                    print("close", flush=True)
            elif sock in peers and not forward(sock, peers[sock]):
                if sock in cut:
                    # The end of what it sent before the cut: its connection stays open.
                    heard_all.add(sock)
                else:
                    drop(sock)


if __name__ == "__main__":
    main()
