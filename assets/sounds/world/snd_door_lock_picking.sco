; The lockpick goes into a lock.
; loudness -27
$NEAR
i "Noise"   0     0.2   -9  3000 4400 0.35 0.5        ; sliding in
i "Rattle"  0.03  0.22  -5  2500 $SHELL 22 30 0.03 0  ; over the pins
i "Strike"  0.3   0.1   -2  1380 $PIPE                ; tension
