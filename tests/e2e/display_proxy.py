#!/usr/bin/env python3
"""Stands between X clients and an X server, as a display of its own, to lose the server at a
chosen moment: the X server that goes away just before a client writes to it.

    display_proxy.py <path of the X server's socket>

Prints "display :N" once clients can connect to DISPLAY=:N (an abstract socket, which libxcb
tries first), then answers the commands it reads on standard input:
    cut    stops reading what the clients send and stops forwarding, as a server that is gone:
           a client's next write meets a connection whose other end takes nothing (EPIPE and,
           unless the client ignores it, SIGPIPE), while its reads see nothing yet
    close  closes every client's connection, so their reads see the end too
Each command is answered by a line of its name once done. Passed file descriptors (MIT-SHM)
are forwarded with the bytes.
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
    cut = False
    commands = sys.stdin.buffer

    def drop(sock):
        other = peers.pop(sock, None)
        peers.pop(other, None)
        for s in (sock, other):
            if s in clients:
                clients.remove(s)
            if s is not None:
                s.close()

    while True:
        watched = [listener, commands] + ([] if cut else list(peers))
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
                command = line.strip().decode()
                if command == "cut":
                    cut = True
                    for client in clients:
                        client.shutdown(socket.SHUT_RD)
                elif command == "close":
                    for client in list(clients):
                        drop(client)
                print(command, flush=True)
            elif sock in peers and not forward(sock, peers[sock]):
                drop(sock)


if __name__ == "__main__":
    main()
