"""A small Internet in network namespaces, made and removed by the test itself.

"pub" is the public segment (203.0.113.0/24, 2001:db8::/64) with the XMPP server (Prosody) and the STUN/TURN
server (coturn) at SERVER4 / SERVER6, and a default route into an ifb device that drops everything (coturn closes
a client's whole allocation when a send towards an address with no route fails at once). Each home is a LAN
bridge behind a router namespace: IPv4 translated by nftables `masquerade` (cone-like) or
`masquerade fully-random` (symmetric), IPv6 routed without translation; both routers drop unsolicited input.
Every wait is bounded; close() removes every namespace and ends every process started here, by PID."""

import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

DOMAIN = "chat.rig.test"
SERVER4 = "203.0.113.10"
SERVER6 = "2001:db8::10"
SECRET = "rig-turn-secret"
# The public address block of a home router that offers UPnP; the namespaces have no way out, so nothing sent
# there leaves the rig.
UPNP_NET = "198.20.0"


# A chat-service module that sits in the middle: before the service passes a private message on, the public key
# line of a game description in it is replaced by another valid key (the X25519 base point, whose secret is 1).
# It counts what it swapped in its log, so a test can tell it was in the way.
MIDDLE_MODULE = r"""
local base64 = require "util.encodings".base64;
local other = "09" .. string.rep("00", 31);
module:hook("message/full", function(event)
    for offer in event.stanza:childtags("offer", "urn:marvoke:online:2") do
        local plain = offer[1] and base64.decode(offer[1]);
        if plain then
            local swapped, n = plain:gsub("\nkey %x+\n", "\nkey " .. other .. "\n", 1);
            if n == 1 then
                offer[1] = base64.encode(swapped);
                module:log("info", "marvoke_middle: swapped a key");
            end
        end
    end
end, 10);
"""


def run(*args, check=True):
    r = subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
    if check and r.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: {r.stderr.decode(errors='replace').strip()}")
    return r


PREFIX = "mvk"


def remove_stale():
    """Removes the namespaces a rig left behind when its test was killed (named for a process that is gone)."""
    for line in run("ip", "netns", "list").stdout.decode().splitlines():
        name = line.split()[0] if line.split() else ""
        digits = name[len(PREFIX):].split("x")[0]
        if name.startswith(PREFIX) and digits.isdigit() and not os.path.exists(f"/proc/{digits}"):
            run("ip", "netns", "del", name, check=False)
            shutil.rmtree(f"/etc/netns/{name}", ignore_errors=True)


class Rig:
    def __init__(self, tag=None):
        remove_stale()
        self.tag = tag or f"{PREFIX}{os.getpid()}x"
        self.namespaces = []
        self.procs = []
        self.folder = tempfile.mkdtemp(prefix="marvoke-rig-")
        self.homes = {}
        self.upnp_net = False
        self.pub = self._netns("pub")
        self._sh(self.pub, "ip link set lo up",
                 "ip link add br0 type bridge", "ip link set br0 up",
                 f"ip addr add {SERVER4}/24 dev br0", f"ip -6 addr add {SERVER6}/64 dev br0 nodad",
                 "ip link add ifb0 type ifb", "ip link set ifb0 up",
                 "ip route add default dev ifb0", "ip -6 route add default dev ifb0",
                 # The public segment routes between the homes' IPv6 networks, as the Internet would.
                 "sysctl -q -w net.ipv6.conf.all.forwarding=1")

    # --- namespaces and links
    def _netns(self, name):
        ns = f"{self.tag}{name}"
        run("ip", "netns", "add", ns)
        self.namespaces.append(ns)
        # `ip netns exec` shows this file as /etc/hosts inside the namespace: the server's name, both families.
        os.makedirs(f"/etc/netns/{ns}", exist_ok=True)
        with open(f"/etc/netns/{ns}/hosts", "w") as f:
            f.write(f"127.0.0.1 localhost\n::1 localhost\n{SERVER4} {DOMAIN}\n{SERVER6} {DOMAIN}\n")
        return ns

    def _sh(self, ns, *commands):
        for c in commands:
            run("ip", "netns", "exec", ns, *c.split())

    def _veth(self, ns_a, name_a, ns_b, name_b):
        tmp_a, tmp_b = f"{self.tag}{len(self.namespaces)}a", f"{self.tag}{len(self.namespaces)}b"
        run("ip", "link", "add", tmp_a, "type", "veth", "peer", "name", tmp_b)
        run("ip", "link", "set", tmp_a, "netns", ns_a)
        run("ip", "link", "set", tmp_b, "netns", ns_b)
        self._sh(ns_a, f"ip link set {tmp_a} name {name_a}", f"ip link set {name_a} up")
        self._sh(ns_b, f"ip link set {tmp_b} name {name_b}", f"ip link set {name_b} up")

    def home(self, index, nat="cone", ipv4=True, ipv6=False, upnp=False):
        """A home segment behind a router: nat is "cone" or "symmetric" for IPv4; IPv6 is routed untranslated.
        upnp: the router also runs miniupnpd for its LAN, on a public address outside the documentation blocks
        (UPNP_NET), since miniupnpd refuses to map ports behind any reserved address."""
        r = self._netns(f"r{index}")
        wan4, wan6 = f"203.0.113.{20 + index}", f"2001:db8::{20 + index}"
        gateway4 = SERVER4
        if upnp:
            wan4, gateway4 = f"{UPNP_NET}.{20 + index}", f"{UPNP_NET}.1"
            if not self.upnp_net:
                self.upnp_net = True
                self._sh(self.pub, f"ip addr add {gateway4}/24 dev br0", "sysctl -q -w net.ipv4.ip_forward=1",
                         "sysctl -q -w net.ipv4.conf.all.send_redirects=0",
                         "sysctl -q -w net.ipv4.conf.br0.send_redirects=0")
        lan6 = f"2001:db8:{index}::"
        self._veth(r, "wan", self.pub, f"h{index}")
        self._sh(self.pub, f"ip link set h{index} master br0",
                 f"ip -6 route add {lan6}/64 via {wan6}")
        self._sh(r, "ip link set lo up", "ip link add lan type bridge", "ip link set lan up",
                 f"ip addr add {wan4}/24 dev wan", f"ip -6 addr add {wan6}/64 dev wan nodad",
                 f"ip route add default via {gateway4}", f"ip -6 route add default via {SERVER6}",
                 f"ip addr add 10.0.{index}.1/24 dev lan", f"ip -6 addr add {lan6}1/64 dev lan nodad",
                 "sysctl -q -w net.ipv4.ip_forward=1", "sysctl -q -w net.ipv6.conf.all.forwarding=1")
        random = " fully-random" if nat == "symmetric" else ""
        # miniupnpd adds its port forwardings to the chains named in its config: a filter chain the forward chain
        # jumps to (an accept in a base chain of another table would not overrule this table's drop), and
        # prerouting/postrouting chains in a NAT table of its own.
        upnp_jump = "jump miniupnpd;" if upnp else ""
        upnp_chains = """
  chain miniupnpd { }
""" if upnp else ""
        upnp_nat = """
table inet upnpnat {
  chain pre { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
  chain post { type nat hook postrouting priority 90; policy accept; jump postrouting_miniupnpd; }
  chain prerouting_miniupnpd { }
  chain postrouting_miniupnpd { }
}
""" if upnp else ""
        rules = f"""
table ip nat {{
  chain post {{ type nat hook postrouting priority 100; oifname "wan" masquerade{random}; }}
}}
table inet filter {{
  chain input {{ type filter hook input priority 0; policy drop;
    ct state established,related accept; iifname {{ "lo", "lan" }} accept; meta l4proto ipv6-icmp accept; }}
  chain forward {{ type filter hook forward priority 0; policy drop;
    ct state established,related accept; iifname "lan" oifname {{ "wan", "lan" }} accept; {upnp_jump}
    meta l4proto ipv6-icmp icmpv6 type {{ echo-request, nd-neighbor-solicit, nd-neighbor-advert }} accept; }}
{upnp_chains}}}
{upnp_nat}"""
        path = os.path.join(self.folder, f"{r}.nft")
        with open(path, "w") as f:
            f.write(rules)
        self._sh(r, f"nft -f {path}")
        self.homes[index] = {"router": r, "lan6": lan6, "ipv4": ipv4, "ipv6": ipv6, "peers": 0, "wan4": wan4}
        if upnp:
            self.start_upnp(index)
        return r

    def start_upnp(self, index):
        """miniupnpd on home `index`'s router, in the foreground with the test's own config (no system service);
        its log (name upnpN) says each mapping it made."""
        r = self.homes[index]["router"]
        conf = os.path.join(self.folder, f"miniupnpd{index}.conf")
        with open(conf, "w") as f:
            f.write(f"""ext_ifname=wan
listening_ip=lan
port=0
enable_upnp=yes
enable_natpmp=no
secure_mode=yes
system_uptime=no
uuid=3d3cec3a-8cf0-11e0-98ee-00000000000{index}
upnp_table_name=filter
upnp_nat_table_name=upnpnat
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
lease_file={self.folder}/upnp{index}.leases
allow 1024-65535 10.0.{index}.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
""")
        self.spawn(r, ["miniupnpd", "-d", "-f", conf, "-P", os.path.join(self.folder, f"upnp{index}.pid")],
                   f"upnp{index}")
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if "Listening for SSDP" in self.log(f"upnp{index}") or "HTTP listening on port" in self.log(f"upnp{index}"):
                return
            time.sleep(0.1)
        raise RuntimeError(f"miniupnpd did not start:\n{self.log(f'upnp{index}')}")

    def peer(self, index):
        """A namespace for one player in home `index`; returns its name."""
        h = self.homes[index]
        h["peers"] += 1
        n = h["peers"]
        ns = self._netns(f"p{index}{n}")
        self._veth(ns, "eth0", h["router"], f"l{n}")
        self._sh(h["router"], f"ip link set l{n} master lan")
        self._sh(ns, "ip link set lo up")
        if h["ipv6"]:
            self._sh(ns, f"ip -6 addr add {h['lan6']}{10 + n}/64 dev eth0 nodad",
                     f"ip -6 route add default via {h['lan6']}1")
        else:
            self._sh(ns, "sysctl -q -w net.ipv6.conf.all.disable_ipv6=1")
        if h["ipv4"]:
            self._sh(ns, f"ip addr add 10.0.{index}.{10 + n}/24 dev eth0", f"ip route add default via 10.0.{index}.1")
        return ns

    def link(self, index, up, renumber=False):
        """Takes home `index`'s line to the public segment down or up; up again also flushes its translations,
        and with `renumber` the line comes back with another public IPv4 address, as many lines do after a
        drop. (Linux keeps a flow's port through a flush when it is free, so a new address is what makes sure
        that nothing of the old mapping still answers.)"""
        r = self.homes[index]["router"]
        self._sh(r, f"ip link set wan {'up' if up else 'down'}")
        if up:
            if renumber:
                self._sh(r, "ip -4 addr flush dev wan", f"ip addr add 203.0.113.{40 + index}/24 dev wan")
            self._sh(r, f"ip route replace default via {SERVER4}")
            # The line's IPv6 address comes back a moment after the line: its route is tried until it takes.
            for _ in range(50 if self.homes[index]["ipv6"] else 0):
                if run("ip", "netns", "exec", r, "ip", "-6", "route", "replace", "default", "via", SERVER6,
                       check=False).returncode == 0:
                    break
                time.sleep(0.05)
            run("ip", "netns", "exec", r, "conntrack", "-F", check=False)
            # Without conntrack-tools, flushing the ruleset and loading it again also starts the table afresh.
            self._sh(r, "nft flush ruleset", f"nft -f {os.path.join(self.folder, r + '.nft')}")

    # --- servers
    def start_servers(self, prosody_config=None, middle=False):
        """middle: the chat service swaps the public key in each game description it passes on, as a server in
        the middle would (mod_marvoke_middle below)."""
        conf = os.path.join(self.folder, "prosody.cfg.lua")
        with open(conf, "w") as f:
            f.write(prosody_config or self.prosody_config(middle))
        if middle:
            with open(os.path.join(self.folder, "mod_marvoke_middle.lua"), "w") as f:
                f.write(MIDDLE_MODULE)
        self.prosody = self.spawn(self.pub, ["prosody", "-F", "--config", conf], "prosody")
        self.turn = self.spawn(self.pub, [
            "turnserver", "-n", "--no-cli", "--use-auth-secret", f"--static-auth-secret={SECRET}",
            f"--realm={DOMAIN}", "-L", SERVER4, "-L", SERVER6, "--listening-port", "3478",
            "--min-port", "49152", "--max-port", "49999", "--no-tls", "--no-dtls",
            "--log-file", "stdout", "--simple-log", "--pidfile", os.path.join(self.folder, "turn.pid"),
            "--db", os.path.join(self.folder, "turndb")],
            "turnserver")
        self.wait_port(self.pub, SERVER4, 5222)

    def prosody_config(self, middle=False):
        d = self.folder
        return f"""
run_as_root = true
pidfile = "{d}/prosody.pid"
data_path = "{d}"
storage = "memory"
authentication = "anonymous"
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
interfaces = {{ "{SERVER4}", "{SERVER6}" }}
c2s_ports = {{ 5222 }}
log = {{ debug = "{d}/prosody.log" }}
plugin_paths = {{ "{d}" }}
modules_enabled = {{ "saslauth", "disco", "turn_external", "limits", "ping" }}
modules_disabled = {{ "s2s" }}
turn_external_secret = "{SECRET}"
turn_external_host = "{DOMAIN}"
turn_external_port = 3478
limits = {{ c2s = {{ rate = "10kb/s", burst = "2s" }} }}
VirtualHost "{DOMAIN}"
Component "rooms.{DOMAIN}" "muc"
  muc_room_default_public = false
  muc_room_locking = true
""" + ('  modules_enabled = { "marvoke_middle" }\n' if middle else "")

    def spawn(self, ns, argv, name):
        out = open(os.path.join(self.folder, name + ".log"), "wb")
        p = subprocess.Popen(["ip", "netns", "exec", ns, *argv], stdout=out, stderr=subprocess.STDOUT,
                             start_new_session=True)
        p.name = name
        self.procs.append(p)
        return p

    def wait_port(self, ns, addr, port, limit=10.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            r = run("ip", "netns", "exec", ns, "ss", "-Hltn", f"src {addr}:{port}" if ":" not in addr
                    else f"src [{addr}]:{port}", check=False)
            if r.stdout.strip():
                return
            time.sleep(0.1)
        raise RuntimeError(f"nothing listens on {addr}:{port} after {limit} s:\n{self.log('prosody')}")

    def log(self, name):
        try:
            with open(os.path.join(self.folder, name + ".log"), "rb") as f:
                return f.read().decode(errors="replace")[-4000:]
        except OSError:
            return ""

    def close(self):
        for p in self.procs:
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait(timeout=10)
        for ns in reversed(self.namespaces):
            run("ip", "netns", "del", ns, check=False)
            shutil.rmtree(f"/etc/netns/{ns}", ignore_errors=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
