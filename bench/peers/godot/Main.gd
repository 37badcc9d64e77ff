# The peer scene: as many nodes of each kind as the busiest play scene has objects of that
# kind (the counts come from the benchmark, in counts.json), and the same scripted drag:
# one body carried across every trigger area, then let go, over and over. Prints the wall
# time per frame over the measured frames.
extends Node2D

const FRAMES_PER_MOVE = 3
var counts = {}
var frames = 600
var warmup = 60
var frame = 0
var started = 0
var carried = null
var waypoints = []
var step = 0

func _ready():
	var args = OS.get_cmdline_args()
	var file = File.new()
	file.open(args[args.size() - 2], File.READ)
	counts = parse_json(file.get_as_text())
	file.close()
	frames = int(args[args.size() - 1])
	var texture = ImageTexture.new()
	var image = Image.new()
	image.create(64, 64, false, Image.FORMAT_RGBA8)
	image.fill(Color(1, 0.8, 0.3))
	texture.create_from_image(image)
	for i in range(int(counts["sprites"])):
		var s = Sprite.new()
		s.texture = texture
		s.position = spot(i)
		add_child(s)
	for i in range(int(counts["bodies"])):
		var b = RigidBody2D.new()
		b.gravity_scale = 0 if i > 0 else 1
		b.position = spot(i)
		b.add_child(box(Vector2(60, 60)))
		b.contact_monitor = true
		b.contacts_reported = 4
		add_child(b)
		if i == 0:
			carried = b
			b.mode = RigidBody2D.MODE_KINEMATIC
	var still = StaticBody2D.new()
	still.position = Vector2(960, 1060)
	still.add_child(box(Vector2(1920, 40)))
	add_child(still)
	for i in range(int(counts["triggers"])):
		var a = Area2D.new()
		a.position = spot(i * 7 + 3)
		a.add_child(box(Vector2(160, 160)))
		a.connect("body_entered", self, "_on_enter")
		a.connect("body_exited", self, "_on_exit")
		add_child(a)
		waypoints.append(a.position)
	var ticker = load("res://Ticker.gd")
	for i in range(int(counts["behaviours"])):
		var n = Node2D.new()
		n.set_script(ticker)
		add_child(n)
	for i in range(int(counts["tweens"])):
		var holder = Sprite.new()
		holder.texture = texture
		add_child(holder)
		var t = Tween.new()
		add_child(t)
		t.interpolate_property(holder, "position", Vector2(0, 0), Vector2(400, 300), 1.0, Tween.TRANS_SINE, Tween.EASE_OUT)
		t.repeat = true
		t.start()
	if waypoints.empty():
		waypoints.append(Vector2(960, 540))

func box(size):
	var shape = CollisionShape2D.new()
	var rect = RectangleShape2D.new()
	rect.extents = size / 2
	shape.shape = rect
	return shape

func spot(i):
	return Vector2(100 + (i * 137) % 1720, 100 + (i * 71) % 880)

var inside = 0
func _on_enter(_body):
	inside += 1

func _on_exit(_body):
	inside -= 1

func _process(_delta):
	frame += 1
	if frame == warmup:
		started = OS.get_ticks_usec()
	# The scripted drag: the carried body follows the waypoints, then falls and is picked up.
	var i = step / FRAMES_PER_MOVE
	step += 1
	if i < waypoints.size():
		carried.mode = RigidBody2D.MODE_KINEMATIC
		carried.position = waypoints[i]
	elif i == waypoints.size():
		carried.mode = RigidBody2D.MODE_RIGID
	else:
		step = 0
	if frame == warmup + frames:
		var per_frame = float(OS.get_ticks_usec() - started) / frames / 1000.0
		print("peer-frame-ms: %f" % per_frame)
		get_tree().quit()
