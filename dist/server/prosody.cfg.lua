-- Prosody 0.12 for Marvoke's invite codes: anonymous sign-in, game rooms, TURN credentials. Replace
-- play.example.org with your server's name and SECRET with the same long random string as in turnserver.conf.
admins = { }
modules_enabled = {
  "saslauth"; "tls"; "disco"; "ping";
  "limits";         -- rate limits: guesses at codes cost time
  "turn_external";  -- hands out time-limited TURN credentials (XEP-0215)
}
authentication = "anonymous"   -- players need no account
storage = "memory"             -- nothing is kept
c2s_require_encryption = true  -- give the host a certificate (certificates/ or Let's Encrypt)
limits = {
  c2s = { rate = "10kb/s"; burst = "2s"; };
}
turn_external_secret = "SECRET"
turn_external_host = "play.example.org"
turn_external_port = 3478
turn_external_ttl = 86400

VirtualHost "play.example.org"

-- The rooms the invite codes name. They are made by the host and go when it leaves.
Component "rooms.play.example.org" "muc"
  muc_room_default_public = false
  muc_room_locking = true
  restrict_room_creation = false
  max_history_messages = 0
